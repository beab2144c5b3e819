/*
 * Wraps a table view around a ColourRowsModel and passes painting, keys, clicks, drags and edits
 * to its owner through signals. Signals with an answer carry a bool* that starts false; the
 * table's default behaviour runs unless a handler sets it. Cells are painted by a delegate that
 * calls cellBackgroundPaint and cellTextPaint, and both check that the row exists before asking
 * the owner. Each selection change raises Change; lists with more than three columns then raise
 * SelectedColor, built from the selected row's L, a and b cells. Every replacement of the rows
 * clears the selection before the model changes.
 */
#include "controls/lists/RegisteredListBox.h"

#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/RowList.h"
#include "data/ObjectExtends.h"
#include "engine/CompleteColor.h"
#include "engine/NumberFormat.h"

#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Hands the painting of every cell to the list, which asks its owner first.
class RegisteredCellDelegate : public QStyledItemDelegate {
public:
    explicit RegisteredCellDelegate(RegisteredListBox* list)
        : QStyledItemDelegate(list), list_(list)
    {
    }

    // Moves the painter to the cell's top-left corner and clips it to the cell, so the owner's
    // Graphics draws in cell coordinates bounded by the cell's width and height.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->translate(r.topLeft());
        painter->setClipRect(QRect(0, 0, r.width(), r.height()));
        Graphics g(*painter, r.width(), r.height());
        g.TextSize = 10;
        if (!list_->cellBackgroundPaint(g, index.row(), index.column())) {
            const QPalette& pal = option.palette;
            // Used only when the owner did not paint: the palette's highlight colour for a
            // selected cell, its base colour otherwise.
            painter->fillRect(QRect(0, 0, r.width(), r.height()),
                              selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        }
        const QFontMetrics fm(list_->font());
        const int x = 2;
        // Centres the text vertically. Example: a 16-pixel row with a font 12 pixels high and an
        // ascent of 10 gives (16 - 12) / 2 + 10 = 12.
        const int y = (r.height() - fm.height()) / 2 + fm.ascent();
        if (!list_->cellTextPaint(g, index.row(), index.column(), x, y)) {
            painter->setFont(list_->font());
            painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                     : option.palette.color(QPalette::Text));
            // Text too wide for the cell less the 2-pixel indent ends in an ellipsis.
            const QString text = fm.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                               std::max(0, r.width() - x));
            painter->drawText(x, y, text);
        }
        painter->restore();
    }

private:
    RegisteredListBox* list_;
};

} // namespace

RegisteredListBox::RegisteredListBox(QWidget* parent)
    : QTableView(parent), rows_(new ColourRowsModel(6, this))
{
    // The layout every owner uses: six columns of which only the label shows,
    // 16-pixel rows, the system font at size 10, no heading, one row at a time.
    setModel(rows_);
    RowList::setUp(this);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Columns 1 to 5 hold data only; hiding them leaves the stretched label column alone in view.
    for (int c = 1; c < 6; ++c)
        setColumnHidden(c, true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setItemDelegate(new RegisteredCellDelegate(this));
    // Connected after setModel, because setModel replaces the selection model; connecting earlier
    // would listen to the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &RegisteredListBox::list_Change);
}

void RegisteredListBox::PaintColourSquare(Graphics& g, int row, CompleteColor& work) const
{
    work.SetTo(QStringLiteral("Lab"), NumberFormat::textToNumber(Cell(row, 1)), NumberFormat::textToNumber(Cell(row, 2)),
               NumberFormat::textToNumber(Cell(row, 3)), Cell(row, 0));
    const int h = g.Height();
    // The square is as wide as the cell is high and sits at the cell's left edge.
    ObjectExtends::FillRectangle(g, 0, 0, h, h, ObjectExtends::rgb(work.GetRGBColor()));
}

void RegisteredListBox::PaintColourName(Graphics& g, int row, const QColor& nameColour) const
{
    const int h = g.Height();
    const bool selected = row == ListIndex();
    // The band starts 5 pixels before the square's right edge and runs to the cell's end, so it
    // overlaps the square.
    ObjectExtends::FillRectangle(g, h - 5, 0, g.Width(), h, ObjectExtends::rgb(selected ? 0xBFBFBF : 0xFFFFFF));
    g.TextFont = QStringLiteral("System");
    g.TextSize = 10;
    g.Bold = selected;
    ObjectExtends::DrawText(g, Cell(row, 0), h + 2, g.TextAscent() + 2, nameColour);
}

int RegisteredListBox::ListIndex() const
{
    return ObjectExtends::ListIndex(this);
}

void RegisteredListBox::setListIndex(int row)
{
    ObjectExtends::SetListIndex(this, row);
}

void RegisteredListBox::AddRow(const QStringList& cells)
{
    ObjectExtends::AddBigRow(this, cells);
}

void RegisteredListBox::setColours(const SystemColours& colours)
{
    clearSelection();
    rows_->setColours(colours);
}

void RegisteredListBox::setRows(const std::vector<CSFiles::ColorRow>& rows)
{
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const CSFiles::ColorRow& r : rows)
        texts.emplace_back(r.begin(), r.end());
    clearSelection();
    rows_->setTextRows(std::move(texts));
}

void RegisteredListBox::DeleteAllRows()
{
    clearSelection();
    rows_->clear();
}

int RegisteredListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void RegisteredListBox::setScrollPosition(int row)
{
    verticalScrollBar()->setValue(row);
}

int RegisteredListBox::visibleRows() const
{
    // Always counted in 16-pixel rows. Example: a viewport 100 pixels high gives 6.
    return viewport()->height() / 16;
}

bool RegisteredListBox::cellBackgroundPaint(Graphics& g, int row, int column)
{
    if (!rowExists(row))
        return false;
    bool handled = false;
    // With no handler connected, handled stays false and the delegate paints the default
    // background.
    emit CellBackgroundPaintRegistered(g, row, column, &handled);
    return handled;
}

bool RegisteredListBox::cellTextPaint(Graphics& g, int row, int column, int x, int y)
{
    if (!rowExists(row))
        return false;
    bool handled = false;
    emit CellTextPaintRegistered(g, row, column, x, y, &handled);
    return handled;
}

void RegisteredListBox::list_Change()
{
    emit Change();
    // Lists with three columns or fewer have no L, a and b cells, so they raise Change only.
    if (ColumnCount() <= 3)
        return;
    // Read after the owner's Change handler, which may have moved the selection.
    const int r = ListIndex();
    if (!rowExists(r))
        return; // no colour without a row (a list just emptied, say)
    // Skips reading and parsing the cells when nobody listens for the colour.
    if (!isSignalConnected(QMetaMethod::fromSignal(&RegisteredListBox::SelectedColor)))
        return;
    const double L = NumberFormat::textToNumber(Cell(r, 1));
    const double a = NumberFormat::textToNumber(Cell(r, 2));
    const double b = NumberFormat::textToNumber(Cell(r, 3));
    const EasyColor colour(L, a, b, Cell(r, 0));
    emit SelectedColor(colour);
}

QModelIndex RegisteredListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // When RowList::endRow gives no valid row, the table's own movement is used.
    if (action == MoveHome || action == MoveEnd)
        if (const QModelIndex end = RowList::endRow(model(), action == MoveHome); end.isValid())
            return end;
    return QTableView::moveCursor(action, modifiers);
}

void RegisteredListBox::keyPressEvent(QKeyEvent* e)
{
    bool handled = false;
    // The owner sees every key before the table does; answering true takes the key away from the
    // table, navigation keys included.
    emit KeyDown(e->text(), &handled);
    if (handled) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void RegisteredListBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const QModelIndex idx = indexAt(p);
    if (idx.isValid()) {
        const QRect cell = visualRect(idx);
        bool handled = false;
        // The click point is given relative to the cell's top-left corner.
        emit CellClickRegistered(idx.row(), idx.column(), p.x() - cell.x(), p.y() - cell.y(), &handled);
        if (handled) {
            e->accept();
            return;
        }
    }
    QTableView::mousePressEvent(e);
}

void RegisteredListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The table handles the double click first, and DoubleClick follows.
    QTableView::mouseDoubleClickEvent(e);
    emit DoubleClick();
}

void RegisteredListBox::startDrag(Qt::DropActions)
{
    const int row = ListIndex();
    if (!rowExists(row))
        return;
    // The data is made before the owner is asked, so the owner can fill it. If the owner declines,
    // it is deleted here; otherwise QDrag takes ownership of it, and the drag offers copying only.
    auto* data = new QMimeData;
    bool handled = false;
    emit DragRowRegistered(data, row, &handled);
    if (!handled) {
        delete data;
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void RegisteredListBox::commitData(QWidget* editor)
{
    QTableView::commitData(editor);
    // Reports the current cell after the editor's text has been written to the model.
    emit CellAction(currentIndex().row(), currentIndex().column());
}
