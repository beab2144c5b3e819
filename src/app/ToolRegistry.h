#pragma once
// The one place through which the shell opens the tool windows and reaches
// their menu bars. Each tool adds its accessor (and, where it has one, its
// menu-bar accessor) in ToolTable.cpp; until a tool is there, asking for it
// does nothing.
#include <QString>
#include <functional>

class ColorInputPanel;
class QMenuBar;
class QWidget;

namespace ToolRegistry {

// The tools in the order of the palette's buttons 0 to 5 and the "Fenster"
// menu; the RGB set-up window is reached from the menu only.
enum class Tool {
    ColorValues = 0,
    Next = 1,
    Harmonies = 2,
    ColorRange = 3,
    Pipette = 4,
    Mood = 5,
    RGBSetup = 6,
};
constexpr int kToolCount = 7;

// The window's accessor: returns the one window of the tool, creating it (and
// running its open handling) when none is open.
using WindowAccessor = std::function<QWidget*()>;
// The accessor of a tool window's own menu bar, built on first use.
using MenuBarAccessor = std::function<QMenuBar*()>;

// The colour input panel of a tool window that takes colours from other
// tools (nearest colour, harmonies), reached through the window's accessor.
using PanelAccessor = std::function<ColorInputPanel*()>;

void setWindow(Tool tool, WindowAccessor accessor);
void setMenuBar(Tool tool, MenuBarAccessor accessor);
void setColourPanel(Tool tool, PanelAccessor accessor);
bool hasWindow(Tool tool);

// The tool's window from its accessor (made when none is open; a new window
// may show itself), neither shown nor raised here; nullptr when the tool is
// not there yet.
QWidget* window(Tool tool);

// Gets the tool's window from its accessor and shows it normal (a minimised
// window is restored), in front and active. Returns the window, or nullptr
// when the tool is not there yet.
QWidget* open(Tool tool);

// Sets a colour, as whole red, green and blue numbers, in the tool's colour
// input panel as if typed. The nearest-colour window comes to the front;
// another tool's window is shown only when it was not open. Does nothing for
// a tool without a panel.
void handColour(Tool tool, int red, int green, int blue);

// The menu bars of the colour-values, nearest-colour, colour-sets,
// harmonies and colour-range windows, in this order, as far as those tools
// are there; the application appends the shared menus to each.
QList<QMenuBar*> sharedMenuBars();

// Empties the registry and removes what installTools put in the other
// layers (tests).
void clear();

// Fills the registry with the tools that the program has (ToolTable.cpp).
void installTools();

} // namespace ToolRegistry
