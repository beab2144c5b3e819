/*
 * A RegisteredListBox with eight fixed-width columns and 14-pixel rows that paints its own cell
 * text and reroutes plain arrow keys. paintCellText reads nameOffset and rightAligned, which the
 * owner fills in. keyPressEvent offers Up and Down to the owner through KeyDown before the table
 * handles them.
 */
#include "tools/harmonies/HarmonyListBox.h"

#include "data/ObjectExtends.h"

#include <QHeaderView>
#include <QKeyEvent>

HarmonyListBox::HarmonyListBox(int index, QWidget* parent)
    : RegisteredListBox(parent)
    , Index(index)
{
    setColumnCount(8);
    for (int c = 0; c < 8; ++c) {
        setColumnHidden(c, false);
        horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    }
    // A zero minimum lets columns given width 0, such as the red, green and blue ones, really take
    // no space.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(14);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
}

void HarmonyListBox::setColumnWidths(const std::array<int, 8>& widths)
{
    for (int c = 0; c < 8; ++c)
        setColumnWidth(c, widths[size_t(c)]);
}

void HarmonyListBox::paintCellText(Graphics& g, int row, int column) const
{
    const QString text = Cell(row, column);
    g.TextFont = QStringLiteral("System");
    g.TextSize = 10;
    g.Bold = row == ListIndex();
    // Centres the text line vertically and puts the baseline at its ascent.
    const int y = (g.Height() - g.TextHeight()) / 2 + g.TextAscent();
    const bool right = column >= 0 && column < 8 && rightAligned[size_t(column)];
    // Right-aligned text ends 2 pixels before the cell's edge. Left text starts 2 pixels in, plus
    // nameOffset in column 0, so it clears the swatch.
    const int x = right ? g.Width() - 2 - g.StringWidth(text) : 2 + (column == 0 ? nameOffset : 0);
    ObjectExtends::DrawText(g, text, x, y, ObjectExtends::rgb(0x000000));
}

void HarmonyListBox::keyPressEvent(QKeyEvent* e)
{
    const bool up = e->key() == Qt::Key_Up, down = e->key() == Qt::Key_Down;
    // Any modifier other than the keypad one passes the key to the base class unchanged.
    if ((!up && !down) || (e->modifiers() & ~Qt::KeypadModifier)) {
        RegisteredListBox::keyPressEvent(e);
        return;
    }
    bool handled = false;
    emit KeyDown(QString(QChar(up ? 30 : 31)), &handled);
    // An arrow the owner did not handle goes straight to QTableView's handler, skipping
    // RegisteredListBox's.
    if (handled)
        e->accept();
    else
        QTableView::keyPressEvent(e);
}
