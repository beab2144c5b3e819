/*
 * Builds a row of TabCards and keeps at most one of them extended when the cards are driven
 * through it. build creates the cards on the parent widget, gives each its look and its place at a
 * fixed pitch, and connects them. A press on a condensed card raises Switching and then
 * extendOnly. Each Extended or Condensed from a card runs closeUp, so the cards abut again after
 * any change in length. The row filters the cards' events to report enter and move events with the
 * card's index.
 */
#include "controls/buttons/TabRow.h"

#include "controls/buttons/TabCard.h"

#include <QEvent>
#include <algorithm>

void TabRow::build(QWidget* parent, const Look& look, const std::vector<Card>& cards)
{
    orientation_ = look.orientation;
    // Card i starts at first plus i times the step: a pitch of 60 along x puts card 2 at first.x +
    // 120.
    const QPoint step = horizontal() ? QPoint(look.pitch, 0) : QPoint(0, look.pitch);
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* t = new TabCard(parent);
        t->setObjectName(QString::fromLatin1(look.name) + QString::number(i));
        t->Caption = cards[i].caption;
        t->SmallCaption = cards[i].smallCaption;
        t->TabIcon = cards[i].icon;
        // A maxExtend of 0 leaves the card's own value, which Autoexpand may set when the card
        // opens.
        if (look.maxExtend > 0)
            t->MaxExtend = look.maxExtend;
        t->Orientation = look.orientation;
        t->RotateCaption = look.rotateCaption;
        t->Autoexpand = look.autoexpand;
        t->MoveOnSet = true;
        t->CardColor = look.card;
        t->InactiveCardColor = look.inactiveCard;
        t->BorderColor = look.border;
        t->InactiveBorderColor = look.inactiveBorder;
        t->setGeometry(QRect(look.first.topLeft() + step * int(i), look.first.size()));
        t->setMouseTracking(look.tracksMouse);
        // Lets eventFilter report the card's enter and move events by index.
        t->installEventFilter(this);
        const int index = int(i);
        connect(t, &TabCard::Extended, this, [this, index] {
            // The row closes up before Extended, so a handler already sees every card in its final
            // place.
            closeUp();
            emit Extended(index);
        });
        connect(t, &TabCard::Condensed, this, &TabRow::closeUp);
        connect(t, &TabCard::DoubleClick, this, [this, index] { emit DoubleClick(index); });
        // A press on the extended card changes nothing. Switching comes before the extension,
        // while the old card is still extended.
        t->MouseDown = [this, t, index](int, int) {
            if (t->Ready()) {
                emit Switching(index);
                extendOnly(index);
            }
            // Taken either way, so that the card also sees the release of a double click.
            return true;
        };
        cards_.push_back(t);
    }
}

int TabRow::extendedIndex() const
{
    for (size_t i = 0; i < cards_.size(); ++i)
        if (!cards_[i]->Ready())
            return int(i);
    return -1;
}

void TabRow::extendOnly(int i)
{
    for (TabCard* t : cards_)
        if (!t->Ready())
            t->UnSet(false);
    // Every card is condensed by now, so Set always raises Extended. at throws for an index
    // outside the row.
    cards_.at(size_t(i))->Set(true);
}

void TabRow::condenseAll()
{
    for (TabCard* t : cards_)
        t->UnSet(true);
}

void TabRow::open()
{
    for (TabCard* t : cards_)
        t->open();
}

void TabRow::placeAcross(int at)
{
    // Matches the nudge of TabCard::Set: with at 100, the extended card of a row open at the
    // bottom stands at y 101, and one open at the top at y 99.
    const int towardsPanel = (orientation_ == 0 || orientation_ == 2) ? 1 : -1;
    for (TabCard* t : cards_) {
        const int across = t->Ready() ? at : at + towardsPanel;
        const QPoint to = horizontal() ? QPoint(t->x(), across) : QPoint(across, t->y());
        if (t->pos() != to)
            t->move(to);
    }
}

void TabRow::closeUp()
{
    if (cards_.empty())
        return;
    // Widths 40, 96 and 40, with the first card at x 10, place the second card at 50 and the third
    // at 146.
    int along = horizontal() ? cards_[0]->x() : cards_[0]->y();
    for (size_t i = 0; i < cards_.size(); ++i) {
        TabCard* t = cards_[i];
        if (i > 0) {
            const QPoint to = horizontal() ? QPoint(along, t->y()) : QPoint(t->x(), along);
            if (t->pos() != to)
                t->move(to);
        }
        along += horizontal() ? t->width() : t->height();
    }
}

bool TabRow::eventFilter(QObject* watched, QEvent* e)
{
    // Events of any other watched object are passed on unreported.
    const auto it = std::find(cards_.begin(), cards_.end(), watched);
    if (it != cards_.end()) {
        const int index = int(it - cards_.begin());
        if (e->type() == QEvent::Enter)
            emit MouseEnter(index);
        else if (e->type() == QEvent::MouseMove)
            emit MouseMove(index);
    }
    // Never consumes the event, so the card still receives it.
    return QObject::eventFilter(watched, e);
}
