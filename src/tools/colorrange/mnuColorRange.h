#pragma once
// The colour-range window's menu bar. The window has no menus of its own: the
// bar holds only the shared "Fenster" and "Hilfe" menus that the application
// appends at start-up. One bar for the whole program: each new colour-range
// window takes it over.
#include "controls/platform/NamedMenuBar.h"

class mnuColorRange : public NamedMenuBar {
    Q_OBJECT
public:
    mnuColorRange();
};

// The one bar, built on first use.
class mnuColorRange* mnuColorRange();
