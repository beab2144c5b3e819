#pragma once
// The colour-sets window's order list: the colours of the active combination
// in display order, top to bottom, either as a strip of plain colour cells or
// as a list of colour chips with their names. The user selects a row with a
// click or the arrow keys and drags a row to another place; every change of
// the selection, and every completed reorder, raises Change once (filling
// the list raises none). A picker row dropped on the list raises
// ColourDropped; the "-" key, and Return or a double click with Alt, on a
// selected row raise RemoveRequested. Its help text names the selected colour.
//
// Rows hold the cells of the combination's order rows: cell 0 the colour's
// stored position, cells 1 to 3 red, green and blue, cell 4 the name.
#include "data/MoodCombination.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class OrderStrip : public QWidget, public OrderList {
    Q_OBJECT
public:
    explicit OrderStrip(QWidget* parent = nullptr);

    // OrderList
    void DeleteAllRows() override;
    void AddRow(const QStringList& cells) override;
    int ListCount() const override { return int(rows_.size()); }
    QString Cell(int row, int column) const override;
    int ListIndex() const override { return selected_; }
    int Height() const override { return height(); }
    void SetDefaultRowHeight(int height) override;

    // Selects a row (-1 none); raises Change when the selection changes.
    void setListIndex(int row);
    int DefaultRowHeight() const { return rowHeight_; }
    // Where the names start in the name list.
    void setTextOffset(int offset);
    int TextOffset() const { return textOffset_; }
    // The name list (true) or the colour strip.
    void setShowsNames(bool names);
    bool ShowsNames() const { return showsNames_; }

    // The rectangle of a row, inside the list's border.
    QRect rowRect(int row) const;
    // The row at a point, -1 where there is none.
    int rowAt(QPoint p) const;
    // The names of all rows (cell 4), top to bottom.
    QStringList names() const;
    // Cell 0 of all rows, top to bottom.
    QStringList orderCells() const;
    // The help text for the rows and the selection now.
    void updateHelp();

signals:
    void Change();
    void ColourDropped();
    void RemoveRequested();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QColor rowColour(int row) const;
    int dropRow(QPoint p) const; // where a dragged row would go

    std::vector<QStringList> rows_;
    int selected_ = -1;
    int rowHeight_ = 16;
    int textOffset_ = 18;
    bool showsNames_ = false;
    int pressRow_ = -1;
    QPoint pressPoint_;
    bool dragging_ = false;
    int dragTarget_ = -1;
};
