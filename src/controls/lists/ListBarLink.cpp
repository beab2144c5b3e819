#include "controls/lists/ListBarLink.h"

#include "controls/lists/VerticalScrollBar.h"
#include "engine/NumberFormat.h"

#include <QAbstractItemView>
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
    bar_->PageStep = NumberFormat::toInt32(list_->height() / 16.0 - 1.0);
}

void ListBarLink::setMaximum(int maximum)
{
    if (maximum > 0) {
        bar_->setMaximum(maximum);
        return;
    }
    // Nothing to scroll: no bar, whatever the page step says.
    bar_->Reset(maximum, -1);
    const bool shown = !(bar_->isHidden() && bar_->testAttribute(Qt::WA_WState_ExplicitShowHide));
    if (shown) {
        bar_->hide();
        bar_IDontMakeSense();
    }
}

void ListBarLink::followList()
{
    const int position = list_->verticalScrollBar()->value();
    if (position != bar_->Value())
        bar_->setValue(position);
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
