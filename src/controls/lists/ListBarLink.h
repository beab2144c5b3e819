#pragma once
// The program's own scroll bar beside a list that scrolls by whole rows (the
// colour lists, the colour-range table): the list follows the bar, and the
// bar follows the list wherever the list scrolls itself (wheel, keys, a row
// brought into view), without echo. The bar shows while rows are out of
// sight; a bar with nothing to scroll hides and
// the list covers its place (once); a bar that comes back gives the place
// back (once).
#include <QObject>
#include <QRect>

class QAbstractItemView;
class VerticalScroll;

class ListBarLink : public QObject {
    Q_OBJECT
public:
    // What the list gains in width while the bar is hidden.
    static constexpr int kBarPlace = 14;
    // The lists' row height (a table's own row height wins).
    static constexpr int kRowHeight = 16;

    // Both must outlive the link (the owner makes them all together). The bar
    // gets the lists' look: black knob, arrows #AAAAAA at rest and #FFFFFF
    // pressed, live scrolling, no keyboard focus, no page until the owner
    // opens (setPageFromList).
    ListBarLink(QAbstractItemView* list, VerticalScroll* bar, QObject* parent);

    // The bar's page: the 16-pixel rows of the list's height, less one.
    void setPageFromList();
    // The bar's maximum (the list's rows less the page); the bar shows while
    // the list has rows out of sight and hides otherwise.
    void setMaximum(int maximum);
    // The bar takes the list's scroll position (after a selection moved it).
    void followList();
    // After the list's rows were replaced: the rows laid out at once (not at
    // the next turn of the event loop), the bar's maximum from them, and list
    // and bar back at the top.
    void refresh();

    // The list covers the hidden bar's place.
    bool listWide() const { return listWide_; }
    // The list's rectangle for the owner's placement: wider while it covers the bar's place.
    QRect listRect(const QRect& at) const;

private:
    bool rowsOutOfSight() const;
    int rowHeight() const;
    void list_Scrolled(int position);
    void bar_ValueChanged(int value);
    void bar_IDontMakeSense();
    void bar_IMakeSense();

    QAbstractItemView* list_;
    VerticalScroll* bar_;
    bool listWide_ = false;
    bool scrollingFromBar_ = false; // the list follows the bar: no echo back
};
