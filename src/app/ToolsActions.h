#pragma once
// Turns the index of a palette button into its action: 0 to 5 the tool
// windows (the tool table's palette rows, in order), 6 to 9 the maker's web
// pages.
#include <QString>

namespace ToolsActions {

// Opens the button's tool window or web page; an index without either does nothing.
void ToolAction(int index);
// Opens the help page of the button's tool; an index without one does nothing.
void ToolHelp(int index);

// The web address of buttons 6 to 9; empty for any other index.
QString webAddress(int index);

} // namespace ToolsActions
