/*
 * Computes every rectangle of the colour-sets window from its client size and two modes, and the
 * client widths the window may take when the modes change. The layout is built outward from the
 * plate: the plate's width fixes both frames' width, and the order strip, picture and command
 * buttons are placed from that frame width. The zone and the name list therefore move only where
 * the picture ends. Screen limits apply only when the available width is positive.
 */
#include "tools/colorsets/SetsGeometry.h"

#include <algorithm>

namespace SetsGeometry {

Layout layout(QSize client, bool editMode, bool fullList)
{
    const int W = client.width();
    const int H = client.height();
    const int E = editMode ? kZoneWidth : 0;
    const int w = fullList ? kNameListWidth : kStripWidth;

    Layout l;
    // At the design size of 496 by 508, outside edit mode, the plate is 448 by 350 and the frames
    // are 482 wide; edit mode adds the zone's 268 to the client and subtracts it again here, so
    // the plate keeps that width.
    l.plate = QRect(33, 49, W - E - 48, H - 158);
    const int frameWidth = l.plate.width() + 34;
    l.gbTheMood = QRect(7, 7, frameWidth, H - 91);
    l.gbCommands = QRect(7, H - 79, frameWidth, 72);

    const int L = frameWidth - w - 8;
    const int pictureHeight = H - 166;
    l.lstOrder = QRect(L, 53, w, pictureHeight);
    l.imgMood = QRect(37, 53, L - 44, pictureHeight);
    l.lblExpander = QRect(L - 2, 27, 16, 16);
    l.lblSelcolors = QRect(l.lblExpander.left() + 25, 26, 170, 20);
    l.lblSetName = QRect(39, 30, frameWidth - 138, 16);

    const int buttonTop = H - 55;
    l.btnNew = QRect(13, buttonTop, 92, 40);
    l.btnOpen = QRect(110, buttonTop, 92, 40);
    l.btnSave = QRect(207, buttonTop, 100, 40);
    l.btnEdit = QRect(frameWidth - 128 + 1, buttonTop, 128, 40);
    l.btnSaveAsPDF = QRect(l.btnEdit.left() - 3 - 40, buttonTop, 40, 40);

    l.combinationTop = H - 109;
    // Integer division: a picture 342 high gives rows of 17 and names starting at 19.
    l.orderRowHeight = pictureHeight / 20;
    l.orderTextOffset = l.orderRowHeight + 2;

    l.eZone = QRect(editMode ? W - kZoneWidth : W, 0, kZoneWidth, H);
    l.theSelector = QRect(27, 7, 234, H - 14);
    l.pmSystems = QRect(34, 29, 220, 20);
    l.lstColors = QRect(34, 53, 206, H - 93);
    l.scrollColors = QRect(239, 53, 16, H - 93);
    l.srcColors = QRect(34, H - 33, 220, 20);
    l.btnRemove = QRect(0, 140, 20, 20);
    l.btnAdd = QRect(0, 164, 20, 20);
    // At height 508 the list is 415 high, which holds 25 whole rows, so the page step is 24.
    l.pickerPageStep = (H - 93) / kPickerRowHeight - 1;
    return l;
}

int minimumWidth(bool editMode, bool fullList, int availableWidth)
{
    const int wanted = kDesignWidth + (fullList ? kNameListExtra : 0) + (editMode ? kZoneWidth : 0);
    // A width of zero or less sets no limit; edit mode with the name list wants 968, or 800 on a
    // screen 800 wide.
    return availableWidth > 0 ? std::min(wanted, availableWidth) : wanted;
}

int widthEnteringEditMode(int width, int availableWidth)
{
    if (availableWidth > 0 && availableWidth < width + kZoneWidth)
        return availableWidth;
    return width + kZoneWidth;
}

} // namespace SetsGeometry
