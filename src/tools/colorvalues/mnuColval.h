#pragma once
// The colour-values window's menu bar: the menu "Farbwerte" (full-screen
// commands, help, closing the window), followed by the shared "Fenster" and
// "Hilfe" menus that the application appends at start-up. One bar for the
// whole program: each new colour-values window takes it over.
#include "controls/platform/NamedMenuBar.h"

class mnuColval : public NamedMenuBar {
    Q_OBJECT
public:
    mnuColval();

    // Builds the menu "Farbwerte".
    void Untitled0();
};

// The one bar, built on first use.
class mnuColval* mnuColval();
