#pragma once
// The colour-sets window's controls: built on its client area in their
// creation order, each at its place in the design layout, opened, and placed
// again for every later layout. The window derives from this class (as from a
// designer form) and binds the controls' events to its handlers; nothing here
// knows the set.
#include "controls/buttons/TabRow.h"
#include "tools/colorsets/SetsGeometry.h"

class ColourListGroup;
class FrameBox;
class GUIButton;
class MoodCanvas;
class OrderStrip;
class QLabel;
class QLineEdit;
class QString;
class QWidget;
class RegisteredListBox;
class cvRoundRectangle;
class roundButton;

class SetsControls {
public:
    // --- controls, in creation order ---
    QWidget* canvas = nullptr; // the client area
    cvRoundRectangle* roundBabe = nullptr;
    FrameBox* gbTheMood = nullptr;
    QLabel* lblSetName = nullptr;
    roundButton* lblExpander = nullptr;
    OrderStrip* lstOrder = nullptr;
    TabRow tabViews;       // 5 cards
    TabRow tabCombination; // 10 cards
    MoodCanvas* imgMood = nullptr;
    QLineEdit* efCombinationName = nullptr;
    QLineEdit* efSetName = nullptr;
    QWidget* eZone = nullptr;
    FrameBox* theSelector = nullptr;
    ColourListGroup* picker = nullptr; // pmSystems, lstColors, scrollColors, srcColors
    RegisteredListBox* lstColors = nullptr;
    roundButton* btnRemove = nullptr;
    roundButton* btnAdd = nullptr;
    FrameBox* gbCommands = nullptr;
    GUIButton* btnSaveAsPDF = nullptr;
    GUIButton* btnEdit = nullptr;
    GUIButton* btnSave = nullptr;
    GUIButton* btnOpen = nullptr;
    GUIButton* btnNew = nullptr;
    QLabel* lblSelcolors = nullptr;

    // Builds the controls on the client area `canvas`.
    void buildControls();
    // Runs the controls' own open handlers, before the window opens.
    void openControls();
    // The controls placed for a layout; nothing is rendered.
    void placeControls(const SetsGeometry::Layout& l, bool fullList);
    // The frames show or hide (they are drawn for one size); the picker zone
    // shows, and takes part, in edit mode only.
    void showFrames(bool visible, bool editMode);

    // A small round button's caption and mask, the same up and down.
    static void setGlyph(roundButton* b, const QString& caption, const char* mask);
};
