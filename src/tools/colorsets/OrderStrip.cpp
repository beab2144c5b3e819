/*
 * Shows rows of string cells, either as plain colour cells or as colour chips with names, and lets
 * the user select rows and drag them into a new order. The OrderList overrides fill and read the
 * rows. setListIndex is the one place a click or key changes the selection, and it raises Change.
 * A mouse press records and selects the pressed row; moving past the start-drag distance starts a
 * drag with a target row; release moves the row and raises Change. Keys and double clicks ask
 * CombinationRules whether they remove. Picker rows dropped here are checked by SetsDrag.
 */
#include "tools/colorsets/OrderStrip.h"

#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "tools/colorsets/CombinationRules.h"
#include "tools/colorsets/SetsDrag.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using ObjectExtends::rgb;

OrderStrip::OrderStrip(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFont(uiFont(10));
}

// Clears the selection and the drag state without raising Change, so refilling the list is silent.
void OrderStrip::DeleteAllRows()
{
    rows_.clear();
    selected_ = -1;
    pressRow_ = -1;
    dragging_ = false;
    update();
}

void OrderStrip::AddRow(const QStringList& cells)
{
    rows_.push_back(cells);
    update();
}

QString OrderStrip::Cell(int row, int column) const
{
    // A row out of range gives an empty string, and QStringList::value gives an empty string for a
    // missing column.
    if (row < 0 || row >= ListCount())
        return {};
    return rows_[size_t(row)].value(column);
}

void OrderStrip::SetDefaultRowHeight(int height)
{
    // At least 1, so the divisions in rowAt and dropRow never divide by zero.
    rowHeight_ = std::max(1, height);
    update();
}

void OrderStrip::setTextOffset(int offset)
{
    textOffset_ = offset;
    update();
}

void OrderStrip::setShowsNames(bool names)
{
    showsNames_ = names;
    update();
}

// Any index out of range becomes -1. Setting the row that is already selected raises nothing.
void OrderStrip::setListIndex(int row)
{
    if (row < -1 || row >= ListCount())
        row = -1;
    if (row == selected_)
        return;
    selected_ = row;
    update();
    emit Change();
}

QRect OrderStrip::rowRect(int row) const
{
    // Rows start one pixel below the top border: with a height of 17, row 2 starts at y 35.
    return QRect(1, 1 + row * rowHeight_, width() - 2, rowHeight_);
}

int OrderStrip::rowAt(QPoint p) const
{
    // Points outside the width, above the first row or below the last row give -1. With a height
    // of 17, y 40 gives (40 − 1) / 17 = 2.
    if (p.x() < 0 || p.x() >= width() || p.y() < 1)
        return -1;
    const int row = (p.y() - 1) / rowHeight_;
    return row < ListCount() ? row : -1;
}

// Unlike rowAt, this clamps: a drag past the last row targets the last row, a drag above the top
// targets row 0, and an empty list gives 0.
int OrderStrip::dropRow(QPoint p) const
{
    const int row = (p.y() - 1) / rowHeight_;
    return std::clamp(row, 0, std::max(0, ListCount() - 1));
}

QStringList OrderStrip::names() const
{
    QStringList out;
    for (const QStringList& r : rows_)
        out << r.value(4);
    return out;
}

QStringList OrderStrip::orderCells() const
{
    QStringList out;
    for (const QStringList& r : rows_)
        out << r.value(0);
    return out;
}

// Cells 1 to 3 are read as integers and clamped to 0–255; text that is not a number reads as 0.
QColor OrderStrip::rowColour(int row) const
{
    auto channel = [&](int c) { return std::clamp(Cell(row, c).toInt(), 0, 255); };
    return QColor(channel(1), channel(2), channel(3));
}

void OrderStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Graphics g(p, width(), height());
    ObjectExtends::FillRectangle(g, 0, 0, width(), height(), rgb(0xFFFFFF));
    // The clip keeps rows off the one-pixel border, which is drawn last with clipping off.
    p.setClipRect(rect().adjusted(1, 1, -1, -1));
    g.TextFont = QStringLiteral("System");
    g.TextSize = 10;
    for (int row = 0; row < ListCount(); ++row) {
        const QRect r = rowRect(row);
        const bool selected = row == selected_;
        if (!showsNames_) {
            ObjectExtends::FillRectangle(g, r.x(), r.y(), r.width(), r.height(), rowColour(row));
            if (selected)
                ObjectExtends::DrawRoundRectangle(g, r.x(), r.y(), r.width(), r.height(), 4, 4, rgb(0x000000), 1, 1);
            continue;
        }
        // In the name list the selected row is black with a bold white name. The chip is a square
        // with the row's height at the left edge.
        ObjectExtends::FillRectangle(g, r.x(), r.y(), r.width(), r.height(), rgb(selected ? 0x000000 : 0xFFFFFF));
        ObjectExtends::FillRectangle(g, r.x(), r.y(), r.height(), r.height(), rowColour(row));
        g.Bold = selected;
        // Centres the text in the row: with a row height of 17, a text height of 13 and an ascent
        // of 10, the baseline lies at y + 2 + 10.
        const int baseline = r.y() + (r.height() - int(g.TextHeight())) / 2 + int(g.TextAscent());
        ObjectExtends::DrawText(g, Cell(row, 4), r.x() + textOffset_, baseline, rgb(selected ? 0xFFFFFF : 0x000000));
    }
    if (dragging_ && dragTarget_ >= 0) {
        // Where the dragged row will go.
        const QRect r = rowRect(dragTarget_);
        // The line goes at the target's bottom edge when dragging down and at its top edge when
        // dragging up. This matches erase-then-insert: from row 1 to row 3 of A–E gives A C D B E,
        // so B now lies below D.
        const int y = dragTarget_ > pressRow_ ? r.bottom() : r.top();
        ObjectExtends::DrawRule(g, 1, y, width() - 2, y, rgb(0x808080), 1, 2);
    }
    p.setClipping(false);
    ObjectExtends::DrawRectangle(g, 0, 0, width(), height(), rgb(0x7F7F7F), 1, 1);
}

void OrderStrip::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Focus is taken so the arrow and removal keys reach the list. No drag starts until the mouse
    // moves.
    setFocus(Qt::MouseFocusReason);
    pressPoint_ = e->position().toPoint();
    pressRow_ = rowAt(pressPoint_);
    dragging_ = false;
    if (pressRow_ >= 0)
        setListIndex(pressRow_);
}

void OrderStrip::mouseMoveEvent(QMouseEvent* e)
{
    updateHelp();
    // The help text follows every move (mouse tracking is on). A drag needs the left button held
    // after a press on a row.
    if (!(e->buttons() & Qt::LeftButton) || pressRow_ < 0)
        return;
    const QPoint p = e->position().toPoint();
    if (!dragging_ && (p - pressPoint_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    dragTarget_ = dropRow(p);
    update();
}

void OrderStrip::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // State is reset and repainted before the move, so a drop onto the same row or a plain click
    // only clears the indicator.
    const bool moved = dragging_ && pressRow_ >= 0 && pressRow_ < ListCount();
    const int from = pressRow_;
    const int to = moved ? dropRow(e->position().toPoint()) : -1;
    dragging_ = false;
    pressRow_ = -1;
    dragTarget_ = -1;
    update();
    if (!moved || to == from)
        return;
    QStringList row = rows_[size_t(from)];
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(row));
    // The moved row stays selected; the reorder always reports.
    selected_ = to;
    emit Change();
}

void OrderStrip::updateHelp()
{
    // The help text gets the row count and, when a row is selected, that row's name (cell 4).
    setToolTip(CombinationRules::orderStripHelp(
        ListCount(), selected_ >= 0 ? std::optional<QString>(Cell(selected_, 4)) : std::nullopt));
}

void OrderStrip::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (CombinationRules::gestureRemoves(CombinationRules::StripGesture::DoubleClick, selected_ >= 0,
                                         e->modifiers() & Qt::AltModifier))
        emit RemoveRequested();
    updateHelp();
}

void OrderStrip::keyPressEvent(QKeyEvent* e)
{
    using CombinationRules::StripGesture;
    StripGesture gesture = StripGesture::OtherKey;
    // The minus is matched by the text the key produces, so any key that types "-" counts.
    if (e->text() == QStringLiteral("-"))
        gesture = StripGesture::MinusKey;
    else if (e->key() == Qt::Key_Return)
        gesture = StripGesture::Return;
    // A gesture that removes ends handling here, before any navigation.
    if (CombinationRules::gestureRemoves(gesture, selected_ >= 0, e->modifiers() & Qt::AltModifier)) {
        emit RemoveRequested();
        return;
    }
    updateHelp();
    switch (e->key()) {
    case Qt::Key_Up:
        if (ListCount() > 0)
            setListIndex(selected_ <= 0 ? 0 : selected_ - 1);
        return;
    case Qt::Key_Down:
        if (ListCount() > 0)
            setListIndex(std::min(selected_ + 1, ListCount() - 1));
        return;
    case Qt::Key_Home:
        if (ListCount() > 0)
            setListIndex(0);
        return;
    case Qt::Key_End:
        if (ListCount() > 0)
            setListIndex(ListCount() - 1);
        return;
    default: QWidget::keyPressEvent(e);
    }
}

void OrderStrip::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    updateHelp();
}

void OrderStrip::dragEnterEvent(QDragEnterEvent* e)
{
    // Only picker rows are accepted. The drop point is not used: ColourDropped carries no
    // position.
    SetsDrag::acceptPickerRow(e);
}

void OrderStrip::dragMoveEvent(QDragMoveEvent* e)
{
    SetsDrag::acceptPickerRow(e);
}

void OrderStrip::dropEvent(QDropEvent* e)
{
    if (SetsDrag::acceptPickerRow(e))
        emit ColourDropped();
}
