#pragma once
// The colour-sets window's menu bar: "Set", "Kombination" and "Ansicht",
// followed by the shared "Fenster" and "Hilfe" menus that the application
// appends at start-up. One bar for the whole program: each new colour-sets
// window takes it over.
#include "controls/platform/NamedMenuBar.h"

// Which commands can be given, from the set's state, the order strip and the
// add button. The save and PDF buttons follow their menu items, with one
// difference: the PDF button also needs a colour in the combination.
struct SetsMenuState {
    bool isNew = true;
    bool isSaved = true;
    int orderRows = 0;
    bool orderRowSelected = false;
    bool addButtonEnabled = false;
};
struct SetsEnabling {
    bool pdfItem = false;
    bool saveItem = false;
    bool saveButton = false;
    bool pdfButton = false;
    bool addItem = false;
    bool removeItem = false;
    bool emptyItem = false;

    bool operator==(const SetsEnabling&) const = default;
};
SetsEnabling setsEnabling(const SetsMenuState& state);

class mnuDezideVeza : public NamedMenuBar {
    Q_OBJECT
public:
    mnuDezideVeza();

    // Build the menus "Set", "Kombination" and "Ansicht".
    void Untitled0();
    void Untitled1();
    void Untitled2();

    // The enabled states of the items that depend on the set.
    void applyEnabling(const SetsEnabling& e);
    // Checks the item of view 0 to 4 and unchecks the other four.
    void checkView(int view);

    // The view items in the order of the views 0 to 4.
    static constexpr const char* kViewItems[5] = {"VMHorizontalMenu", "VMVerticalMenu", "VMSquaresMenu",
                                                  "VMCirclesMenu", "VMPieMenu"};
};

// The one bar, built on first use.
class mnuDezideVeza* mnuDezideVeza();
