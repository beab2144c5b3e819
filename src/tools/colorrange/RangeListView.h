#pragma once
// The colour-range result list: a table over a RangeListModel with the
// headings "Name", "L", "a*", "b*", "H" and "C", 16-pixel rows, no grid, one
// row at a time, sorted by a click on a heading. Column 0 shows a swatch of
// the colour (a square as high as the row) before the name; the selected row
// is written in white bold, the others in black. The list has no scroll bars
// of its own: its owner pairs it with the program's bar (ListBarLink). Keys
// and row settings as every colour list has them (RowList).
#include "controls/lists/RowList.h"

#include <QTableView>

class RangeListModel;

class RangeListView : public QTableView {
    Q_OBJECT
public:
    // The row geometry, for painting and for the tests' pixel probes.
    static constexpr int kRowHeight = RowList::kRowHeight;
    static constexpr int kSwatchSide = kRowHeight; // at the cell's top left
    static constexpr int kNameInset = kSwatchSide + 4;
    static constexpr int kTextInset = 3;
    // The number columns' widths in per cent of the list's width; the name
    // column takes what is left (about 39 per cent), so that all six fit.
    static constexpr int kColumnPercent[6] = {0, 12, 12, 12, 12, 13};

    explicit RangeListView(RangeListModel* model, QWidget* parent = nullptr);

    RangeListModel* rangeModel() const { return model_; }

    // The selected row, −1 without one.
    int ListIndex() const;
    void setListIndex(int row);
    int ListCount() const;

    // The first visible row.
    int ScrollPosition() const;
    void setScrollPosition(int row);

signals:
    // The selection changed.
    void Change();
    // A double click on a row, or Return on the selected row.
    void RowChosen(int row);

protected:
    // Home and End go to the first and the last row, not to the row's first
    // and last cell: the list selects whole rows.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fitColumns();

    RangeListModel* model_;
};
