#pragma once
// The nearest-colour window's menu bar: the menu "Nächste Farbe" (the report,
// the help page, closing the window), followed by the shared "Fenster" and
// "Hilfe" menus that the application appends at start-up. One bar for the
// whole program: each new nearest-colour window takes it over.
#include "controls/platform/NamedMenuBar.h"

class mnuNext : public NamedMenuBar {
    Q_OBJECT
public:
    mnuNext();

    // Builds the menu "Nächste Farbe".
    void Untitled0();
};

// The one bar, built on first use.
class mnuNext* mnuNext();
