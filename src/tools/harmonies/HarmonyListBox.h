#pragma once
// The result list of a harmony panel: eight columns of which the window sets
// the widths after every refill (the swatch, the values, and the red, green
// and blue of the swatch in columns that take no width), 14-pixel rows, no
// heading and no scroll bars of its own: the panel's scroll bar scrolls it.
//
// It tells its owner the arrow keys as the characters 30 (up) and 31 (down)
// through KeyDown, so that the owner can wrap the hue list round.
#include "controls/lists/RegisteredListBox.h"

#include <array>

class HarmonyListBox : public RegisteredListBox {
    Q_OBJECT
public:
    explicit HarmonyListBox(int index, QWidget* parent = nullptr);

    int Index = 0;

    // Column settings made when the list opens: right-aligned columns, and
    // the offset of column 0's text (after the swatch).
    std::array<bool, 8> rightAligned{};
    int nameOffset = 0;

    void setColumnWidths(const std::array<int, 8>& widths);
    // The text of a cell in black, bold for the selected row, aligned as the
    // column is.
    void paintCellText(Graphics& g, int row, int column) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
