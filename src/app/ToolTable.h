#pragma once
// The program's tool windows, one row each: what the palette, the "Fenster"
// menu and its shortcuts, the palette's help and the start-up (the shared
// menus) know of a tool. The registry, the tools menu bar, the application's
// menu handlers and the palette's actions all read this one table; the rows
// are in ToolTable.cpp, in the order of the Tool values.
#include "app/ToolRegistry.h"

#include <QKeyCombination>
#include <span>

class QMenuBar;
class QWidget;

namespace ToolTable {

struct Row {
    ToolRegistry::Tool tool;
    // The tool's item in "Fenster": its name, caption (UTF-8) and shortcut.
    const char* item;
    const char* caption;
    QKeyCombination shortcut;
    // The help page of the tool's palette button; nullptr for none.
    const char* helpPage;
    // A palette button (button i is the i-th such row), listed above the
    // separator in "Fenster"; the others follow "Alle schließen", hidden.
    bool onPalette;
    // The window's accessor, and its own menu bar's (nullptr: none), which
    // gets the shared "Fenster" and "Hilfe" menus.
    QWidget* (*window)();
    QMenuBar* (*menuBar)();
};

// Every row, in the order of the Tool values.
std::span<const Row> rows();
const Row& row(ToolRegistry::Tool tool);
// The row of palette button index; nullptr for an index without a tool.
const Row* paletteRow(int index);

} // namespace ToolTable
