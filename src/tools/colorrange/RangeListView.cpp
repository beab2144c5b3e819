/*
 * Shows the colour-range result list as a table over RangeListModel, with its own cell painting,
 * percentage column widths and row choosing. The constructor fixes the header, sorting and
 * delegate, and turns every selection change into Change. resizeEvent refits the columns to the
 * viewport so that column 0 takes the rest of the width. A double click or an unmodified Return on
 * a row raises RowChosen with the row number. Selection and scroll position are read through
 * ObjectExtends and the vertical scroll bar, for the list-bar pairing.
 */
#include "tools/colorrange/RangeListView.h"

#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/RowList.h"
#include "data/Graphics.h"
#include "tools/colorrange/RangeListModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Paints every cell itself: a background, an optional swatch in the name column, then one line of
// elided text.
class RangeCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        // save and restore undo the clip, font and pen, so the next cell starts unchanged.
        p->save();
        // The clip keeps the swatch and over-long text inside this cell.
        p->setClipRect(r);
        p->fillRect(r, selected ? option.palette.color(QPalette::Highlight) : QColor(Qt::white));
        int inset = RangeListView::kTextInset;
        if (index.column() == RangeListModel::Name) {
            const QVariant swatch = index.data(RangeListModel::SwatchRole);
            if (swatch.isValid())
                p->fillRect(QRect(r.left(), r.top(), RangeListView::kSwatchSide, RangeListView::kSwatchSide),
                            swatch.value<QColor>());
            // The name is indented past the swatch even when the row has no swatch, so names stay
            // aligned.
            inset = RangeListView::kNameInset;
        }
        const QFont font = uiFont(10, selected);
        const QFontMetrics fm(font);
        p->setFont(font);
        p->setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
        // Centres the font box in the cell, e.g. height 16, font height 13 and ascent 10 give top
        // + 1 + 10.
        const int baseline = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
        const QString text =
            fm.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, std::max(0, r.width() - inset - 1));
        p->drawText(r.left() + inset, baseline, text);
        p->restore();
    }
};

} // namespace

RangeListView::RangeListView(RangeListModel* model, QWidget* parent)
    : QTableView(parent), model_(model)
{
    setModel(model);
    // RowList sets the shared row settings before the header is adjusted here.
    RowList::setUp(this);
    QHeaderView* head = horizontalHeader();
    head->setFont(uiFont(10));
    head->setHighlightSections(false);
    head->setSectionsMovable(false);
    // Fixed sections keep the user from dragging widths; fitColumns sets them all.
    head->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 lets fitColumns give column 0 as little as one pixel.
    head->setMinimumSectionSize(1);
    head->setFixedHeight(kRowHeight + 2);
    head->setSortIndicator(-1, Qt::AscendingOrder); // no column sorted at first
    // Enabling sorting sorts by the indicator's section, so the indicator is cleared first.
    setSortingEnabled(true);
    setDragEnabled(false);
    setItemDelegate(new RangeCellDelegate(this));
    // The lambda drops the selection arguments; listeners re-read ListIndex.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit Change(); });
}

int RangeListView::ListIndex() const
{
    return ObjectExtends::ListIndex(this);
}

void RangeListView::setListIndex(int row)
{
    ObjectExtends::SetListIndex(this, row);
}

int RangeListView::ListCount() const
{
    return model_->rowCount();
}

int RangeListView::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void RangeListView::setScrollPosition(int row)
{
    verticalScrollBar()->setValue(row);
}

QModelIndex RangeListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Home and End are redirected only when endRow finds a row; otherwise the table moves as
    // usual.
    if (action == MoveHome || action == MoveEnd)
        if (const QModelIndex end = RowList::endRow(model_, action == MoveHome); end.isValid())
            return end;
    return QTableView::moveCursor(action, modifiers);
}

void RangeListView::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    fitColumns();
}

void RangeListView::fitColumns()
{
    const int width = viewport()->width();
    int used = 0;
    // Columns 1 to 5 take their share, rounded down; e.g. a width of 300 gives four of 36 and one
    // of 39, used 183, leaving 117 for column 0.
    for (int c = 1; c < 6; ++c) {
        const int w = width * kColumnPercent[c] / 100;
        setColumnWidth(c, w);
        used += w;
    }
    setColumnWidth(0, std::max(1, width - used));
}

void RangeListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The table handles the click first, so the row is selected before RowChosen is raised.
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const QModelIndex i = indexAt(e->position().toPoint());
    // A double click below the last row hits no index and raises nothing.
    if (i.isValid())
        emit RowChosen(i.row());
}

void RangeListView::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        const int row = ListIndex();
        // Without a selected row, Return goes on to the table's own handling.
        if (row >= 0) {
            emit RowChosen(row);
            return;
        }
    }
    QTableView::keyPressEvent(e);
}
