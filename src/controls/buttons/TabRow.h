#pragma once
// A row of tab cards along one edge of a panel, of which one at a time is
// extended. The cards abut one another, the first keeping its place; a press
// on a condensed card extends it in place of the extended one. What the cards
// of a row share is one value of TabRow::Look, so that a window's rows are a
// table; each card brings its own texts and icon.
//
//   TabRow tabs;                       // a member of the window
//   tabs.build(canvas, kLook, cards);  // the cards, condensed, in order
//   connect(&tabs, &TabRow::Extended, this, [this](int i) { ... });
//   tabs.extendOnly(0);
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <vector>

class TabCard;
class QWidget;

class TabRow : public QObject {
    Q_OBJECT
public:
    // What every card of a row shares.
    struct Look {
        const char* name;  // the cards' object names: the name followed by the index
        int orientation;   // the cards' open side (TabCard::Orientation): 0 and 1 make a row
                           // along x, 2 and 3 a column along y
        bool rotateCaption;
        bool autoexpand;
        int maxExtend;     // the extended card's length; 0 leaves the card's own
        QRect first;       // the first card's place
        int pitch;         // from one card's place to the next, until they first abut
        bool tracksMouse;  // MouseMove reports moves without a pressed button
        QColor card, inactiveCard, border, inactiveBorder;
    };
    // One card's own texts and icon.
    struct Card {
        QString caption;
        QString smallCaption;
        QImage icon;
    };

    // Makes the cards on the parent, condensed, in order.
    void build(QWidget* parent, const Look& look, const std::vector<Card>& cards);

    TabCard* operator[](size_t i) const { return cards_[i]; }
    std::vector<TabCard*>::const_iterator begin() const { return cards_.begin(); }
    std::vector<TabCard*>::const_iterator end() const { return cards_.end(); }
    int size() const { return int(cards_.size()); }
    // The extended card's index, or -1 when none is.
    int extendedIndex() const;

    // Every extended card is condensed without its event, then card i is
    // extended with its event, also when it was the extended one.
    void extendOnly(int i);
    // Every card condensed, each extended one with its event.
    void condenseAll();
    void open();
    // Moves the cards across their row to `at`; the extended card stands one
    // pixel towards its panel, where extending it moved it.
    void placeAcross(int at);

signals:
    // Card i was extended by its event; the row has closed up before.
    void Extended(int index);
    // A press on condensed card i is about to extend it.
    void Switching(int index);
    void DoubleClick(int index);
    void MouseEnter(int index);
    void MouseMove(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool horizontal() const { return orientation_ == 0 || orientation_ == 1; }
    // Each card abuts the one before it; the first stays.
    void closeUp();

    std::vector<TabCard*> cards_;
    int orientation_ = 0;
};
