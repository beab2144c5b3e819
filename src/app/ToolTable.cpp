#include "app/ToolRegistry.h"

namespace ToolRegistry {

// Each tool window joins the program here with its accessor and, where the
// window has its own menu bar, that bar's accessor, e.g.
//   setWindow(Tool::ColorValues, [] { return wndColorValues(); });
//   setMenuBar(Tool::ColorValues, [] { return mnuColval(); });
void installTools()
{
}

} // namespace ToolRegistry
