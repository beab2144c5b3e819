#pragma once
// The tools menu bar: the shared menus "Fenster" and "Hilfe". It is the
// application's menu bar; its two menus are appended to the tool windows'
// own menu bars, and its items' shortcuts work application-wide.
#include "controls/platform/NamedMenuBar.h"

class QAction;
class QMenu;

class mnuTools : public NamedMenuBar {
    Q_OBJECT
public:
    mnuTools();

    // Builds the menu "Fenster".
    void Untitled0();
    // Builds the menu "Hilfe".
    void Untitled1();
};

// The one tools menu bar, built on first use.
class mnuTools* mnuTools();

// The menu items the program reaches by name; each searches the application's
// menu bar at every depth.
QMenu* ToolsMenu();
QMenu* HelpMenu();
QAction* ToolsColval();
QAction* ToolsNext();
QAction* ToolsRangeSelector();
QAction* ToolsCalibration();
QAction* HelpGeneral();
QAction* HelpNewsUpdates();
QAction* ToolsAbout();
