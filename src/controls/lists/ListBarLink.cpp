#include "controls/lists/ListBarLink.h"

#include "controls/lists/VerticalScrollBar.h"
#include "engine/NumberFormat.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <QScrollBar>

ListBarLink::ListBarLink(QAbstractItemView* list, VerticalScroll* bar, QObject* parent)
    : QObject(parent), list_(list), bar_(bar)
{
    bar_->KnobColor = QColor(0x00, 0x00, 0x00);
    bar_->ArrowsUp = QColor(0xAA, 0xAA, 0xAA);
    bar_->ArrowsDown = QColor(0xFF, 0xFF, 0xFF);
    bar_->PageStep = 0;
    bar_->LiveRefresh = true;
    bar_->Reset(100, -1);
    bar_->setFocusPolicy(Qt::NoFocus);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, &ListBarLink::list_Scrolled);
    connect(bar_, &VerticalScroll::ValueChanged, this, &ListBarLink::bar_ValueChanged);
    connect(bar_, &VerticalScroll::IDontMakeSense, this, &ListBarLink::bar_IDontMakeSense);
    connect(bar_, &VerticalScroll::IMakeSense, this, &ListBarLink::bar_IMakeSense);
}

void ListBarLink::setPageFromList()
{
    // Counted in 16-pixel rows whatever the list's row height (the harmony
    // lists' 14-pixel rows too), as the windows' tables of bar states expect.
    bar_->PageStep = NumberFormat::toInt32(list_->height() / 16.0 - 1.0);
}

void ListBarLink::setMaximum(int maximum)
{
    // The bar shows exactly while rows are out of sight. The bar's own rule
    // (hidden below its page less six) would leave a list of a page and a
    // half without a bar, although it scrolls.
    if (rowsOutOfSight()) {
        bar_->Reset(std::max(maximum, 1), -1);
        if (!bar_->barShown()) {
            bar_IMakeSense();
            bar_->show();
        }
        return;
    }
    // Nothing to scroll: no bar.
    bar_->Reset(std::max(maximum, 0), -1);
    if (bar_->barShown()) {
        bar_->hide();
        bar_IDontMakeSense();
    }
}

bool ListBarLink::rowsOutOfSight() const
{
    const QAbstractItemModel* model = list_->model();
    const int rows = model ? model->rowCount(list_->rootIndex()) : 0;
    // The viewport as the list's size gives it (a header's margin taken off),
    // right even before the list is first shown.
    return static_cast<long long>(rows) * rowHeight() > list_->maximumViewportSize().height();
}

int ListBarLink::rowHeight() const
{
    const auto* table = qobject_cast<const QTableView*>(list_);
    return table ? table->verticalHeader()->defaultSectionSize() : kRowHeight;
}

void ListBarLink::followList()
{
    const int position = list_->verticalScrollBar()->value();
    if (position != bar_->Value())
        bar_->setValue(position);
}

void ListBarLink::refresh()
{
    list_->doItemsLayout();
    const QAbstractItemModel* model = list_->model();
    setMaximum((model ? model->rowCount(list_->rootIndex()) : 0) - bar_->PageStep);
    bar_->setValue(0);
}

QRect ListBarLink::listRect(const QRect& at) const
{
    QRect r = at;
    if (listWide_)
        r.setWidth(r.width() + kBarPlace);
    return r;
}

void ListBarLink::list_Scrolled(int position)
{
    if (scrollingFromBar_)
        return;
    if (position != bar_->Value())
        bar_->setValue(position);
}

void ListBarLink::bar_ValueChanged(int value)
{
    scrollingFromBar_ = true;
    list_->verticalScrollBar()->setValue(value);
    scrollingFromBar_ = false;
}

void ListBarLink::bar_IDontMakeSense()
{
    if (listWide_)
        return;
    listWide_ = true;
    list_->resize(list_->width() + kBarPlace, list_->height());
}

void ListBarLink::bar_IMakeSense()
{
    if (!listWide_)
        return;
    listWide_ = false;
    list_->resize(list_->width() - kBarPlace, list_->height());
}
