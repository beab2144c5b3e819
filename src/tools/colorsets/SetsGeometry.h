#pragma once
// Where the colour-sets window puts its controls, as a pure function of its
// client size, edit mode and the name list: the one geometry that the
// window's relayout, its width changes and the tests read.
//
// Coordinates are client coordinates (the menu bar is not counted). The
// picker zone's controls are given relative to the zone, which moves as one.
#include <QRect>
#include <QSize>
#include <array>

namespace SetsGeometry {

// The design size, the picker zone and the name list.
inline constexpr int kDesignWidth = 496;
inline constexpr int kDesignHeight = 508;
inline constexpr int kZoneWidth = 268;     // what edit mode adds
inline constexpr int kNameListExtra = 204; // what the name list adds (220 - 16)
inline constexpr int kStripWidth = 16;
inline constexpr int kNameListWidth = 220;

// The combination tabs: condensed width, extended width, height, first left.
inline constexpr int kTabWidth = 20;
inline constexpr int kTabExtended = 142;
inline constexpr int kTabHeight = 18;
inline constexpr int kTabRowLeft = 40;

// The view tabs hang from this top at this left (one more when extended).
inline constexpr int kViewTabLeft = 13;
inline constexpr int kViewTabTop = 53;

// The picker list's rows are 16 pixels high.
inline constexpr int kPickerRowHeight = 16;

struct Layout {
    QRect plate;       // roundBabe
    QRect gbTheMood;   // frame "Farbset"
    QRect gbCommands;  // frame "Befehle"
    QRect lblSetName;
    QRect lblExpander;
    QRect lblSelcolors;
    QRect lstOrder;
    QRect imgMood;
    QRect btnNew, btnOpen, btnSave, btnSaveAsPDF, btnEdit;
    int combinationTop = 0;         // condensed tabs; the extended one stands 1 pixel higher
    int orderRowHeight = 0;         // the order list's row height in the layout (height / 20)
    int orderTextOffset = 0;        // where the names start in the name list
    QRect eZone;                    // the picker zone, beyond the right edge outside edit mode
    // Relative to the zone:
    QRect theSelector, pmSystems, lstColors, scrollColors, srcColors, btnRemove, btnAdd;
    int pickerPageStep = 0;         // whole rows of the picker list less one
};

// The layout for a client of that size.
Layout layout(QSize client, bool editMode, bool fullList);

// The smallest client width: 496, plus 204 with the name list, plus the zone
// in edit mode; never more than the screen's available width.
int minimumWidth(bool editMode, bool fullList, int availableWidth);

// The client width after edit mode is switched on: wider by the zone, or the
// screen's available width where that is less.
int widthEnteringEditMode(int width, int availableWidth);

} // namespace SetsGeometry
