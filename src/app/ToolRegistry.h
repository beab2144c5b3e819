#pragma once
// The one place through which the shell opens the tool windows and reaches
// their menu bars. installTools() fills it from the tool table (ToolTable.h);
// tests may put their own accessors in. Until a tool is there, asking for it
// does nothing.
#include <QString>
#include <functional>

class QMenuBar;
class QWidget;

namespace ToolRegistry {

// The tools in the order of the palette's buttons 0 to 5 and the "Fenster"
// menu; the RGB set-up window is reached from the menu only. Each has its row
// in the tool table (ToolTable.cpp).
enum class Tool {
    ColorValues = 0,
    Next = 1,
    Harmonies = 2,
    ColorRange = 3,
    Pipette = 4,
    Mood = 5,
    RGBSetup = 6,
    Count // not a tool: the number of tools
};
constexpr int kToolCount = static_cast<int>(Tool::Count);

// The window's accessor: returns the one window of the tool, creating it (and
// running its open handling) when none is open.
using WindowAccessor = std::function<QWidget*()>;
// The accessor of a tool window's own menu bar, built on first use.
using MenuBarAccessor = std::function<QMenuBar*()>;

void setWindow(Tool tool, WindowAccessor accessor);
void setMenuBar(Tool tool, MenuBarAccessor accessor);
bool hasWindow(Tool tool);

// The tool's window from its accessor (made when none is open; a new window
// may show itself), neither shown nor raised here; nullptr when the tool is
// not there yet.
QWidget* window(Tool tool);

// Gets the tool's window from its accessor and shows it normal (a minimised
// window is restored), in front and active. Returns the window, or nullptr
// when the tool is not there yet.
QWidget* open(Tool tool);

// The menu bars of the tool windows that have one, in the order of the
// tools, as far as those tools are there; the application appends the
// shared menus to each.
QList<QMenuBar*> sharedMenuBars();

// Empties the registry and removes what installTools put in the other
// layers (tests).
void clear();

// Fills the registry from the tool table and installs the hand-overs
// between tool windows (ToolTable.cpp).
void installTools();
// Removes what installTools put in the other layers (ToolTable.cpp).
void uninstallTools();

} // namespace ToolRegistry
