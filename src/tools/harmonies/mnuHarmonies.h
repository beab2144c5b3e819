#pragma once
// The harmonies window's menu bar: the menu "Farbharmonie" with a submenu per
// harmony panel (its report and its help page) and the item that closes the
// window, followed by the shared "Fenster" and "Hilfe" menus that the
// application appends at start-up. One bar for the whole program: each new
// harmonies window takes it over.
#include "controls/platform/NamedMenuBar.h"

class mnuHarmonies : public NamedMenuBar {
    Q_OBJECT
public:
    mnuHarmonies();

    // Builds the menu "Farbharmonie".
    void Untitled0();
};

// The one bar, built on first use.
class mnuHarmonies* mnuHarmonies();
