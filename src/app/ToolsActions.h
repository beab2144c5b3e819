#pragma once
// Turns the index of a palette button into its action: 0 to 5 the tool
// windows, 6 to 9 the maker's web pages.
#include <QString>

namespace ToolsActions {

void ToolAction(int index);
void ToolHelp(int index);

// The web address of buttons 6 to 9; empty for any other index.
QString webAddress(int index);

void ActionColorValues();
void ActionNext();
void ActionHarmonies();
void ActionColorRange();
void ActionPipette();
void ActionMood();

void HelpColVal();
void HelpNext();
void HelpHarmonies();
void HelpColorRange();
void HelpPipette();
void HelpMood();

} // namespace ToolsActions
