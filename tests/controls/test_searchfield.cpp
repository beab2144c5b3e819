/*
 * Tests a search field that raises SearchFirst after a typing pause measured by tmrAction or on
 * Return, SearchNext on a repeated Return, and SearchCleared from its clear button or options
 * menu. The fixture puts the field in a host widget and cuts the pause to 20 ms. It spies on the
 * three signals and swaps the popup menu chooser and the platform beeper for hooks. With those
 * hooks a test can read the menu's item texts, choose an item by its text and count beeps without
 * a real menu. TearDown restores both hooks, and the last test wires the signals to a list box to
 * check the selection they drive.
 */
#include "controls/platform/Platform.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/lists/SearchField.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A search field of the owners' size, shown, with a quick timer and spies.
struct Search : ::testing::Test {
    // The field is created with host as parent, so it is destroyed with the fixture and needs no
    // delete.
    QWidget host;
    SearchField* src = nullptr;
    std::unique_ptr<QSignalSpy> first, next, cleared;
    // Texts of the last menu shown, in order, with separators as "-" and checked items suffixed
    // with "*", so a whole menu compares as one list.
    QStringList menuTexts;
    QString pick; // the menu item to choose; empty dismisses
    // Counts calls to the replaced beeper; HistoryMenu expects one beep each for find and
    // find-next on text of spaces only.
    int beeps = 0;

    void SetUp() override
    {
        src = new SearchField(&host);
        // The tests rely on this width: x 210 hits the clear button at the right end and x 8 the
        // options area at the left.
        src->setGeometry(0, 0, 220, 20);
        host.resize(240, 40);
        host.show();
        // A 20 ms pause keeps pause-triggered searches quick; the 5000 ms waits in the tests are
        // only upper bounds.
        src->tmrAction->setInterval(20);
        first = std::make_unique<QSignalSpy>(src, &SearchField::SearchFirst);
        next = std::make_unique<QSignalSpy>(src, &SearchField::SearchNext);
        cleared = std::make_unique<QSignalSpy>(src, &SearchField::SearchCleared);
        // Instead of showing the menu, the hook records its texts and returns the action to run;
        // returning nullptr acts as a dismissed menu.
        PopupMenu::setChooser([this](QMenu& m, const QPoint&) -> QAction* {
            menuTexts.clear();
            QAction* chosen = nullptr;
            for (QAction* a : m.actions()) {
                // Doubled ampersands are reduced to one, so the recorded texts and the comparison
                // with pick use the displayed form.
                const QString t = a->isSeparator() ? QStringLiteral("-") : a->text().replace("&&", "&");
                menuTexts << (a->isChecked() ? t + "*" : t);
                // The !chosen check keeps the first of several items with the same text.
                if (!pick.isEmpty() && t == pick && !chosen)
                    chosen = a;
            }
            return chosen;
        });
        // The beeper hook replaces the platform sound with a counter.
        Platform::setBeeper([this] { ++beeps; });
    }
    void TearDown() override
    {
        // Both hooks capture this, which is gone once the test ends, so they must be reset before
        // the next test installs its own.
        PopupMenu::reset();
        Platform::reset();
    }
    // Sets the item to choose, then clicks the options area at (8, 10), where the tooltip test
    // shows "Optionen".
    void menu(const QString& item)
    {
        pick = item;
        mouse(QEvent::MouseButtonPress, 8, 10, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, 8, 10, Qt::NoButton);
    }
    // Press and release report LeftButton as the acting button and moves report NoButton; buttons
    // gives the held state, so a move with LeftButton is a drag.
    void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
    {
        const QPointF p(x, y);
        QMouseEvent e(type, p, src->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(src, &e);
    }
    // First argument of the i-th recorded emission, read as a string.
    static QString arg(const QSignalSpy& s, int i = 0) { return s.at(i).at(0).toString(); }
};

TEST_F(Search, PauseThenReturnThenOptionReturn)
{
    QTest::keyClicks(src->efSearch, "rot");
    EXPECT_TRUE(src->tmrAction->isActive());
    EXPECT_EQ(first->count(), 0);
    // wait() returns once the pause timer fires and the spy records the emission.
    ASSERT_TRUE(first->wait(5000));
    EXPECT_FALSE(src->tmrAction->isActive()) << "nothing more is pending";
    ASSERT_EQ(first->count(), 1);
    EXPECT_EQ(arg(*first), "rot");

    QTest::keyClick(src->efSearch, Qt::Key_Return);
    ASSERT_EQ(next->count(), 1);
    EXPECT_EQ(arg(*next), "rot");
    // Alt+Return starts a new search instead of a next one; the repeated "rot" is not added to the
    // history a second time.
    QTest::keyClick(src->efSearch, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(first->count(), 2);
    EXPECT_EQ(src->history(), QStringList{"rot"});
}

TEST_F(Search, ReturnBeforeThePauseSearchesOnce)
{
    QTest::keyClicks(src->efSearch, "bl");
    // Return while the pause is pending searches at once and stops the timer, so the pause raises
    // no second SearchFirst and no SearchNext.
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    EXPECT_EQ(first->count(), 1);
    EXPECT_FALSE(src->tmrAction->isActive()) << "no search is pending";
    EXPECT_EQ(next->count(), 0);
}

TEST_F(Search, CursorKeyCancelsAndBackspaceRaisesNothing)
{
    QTest::keyClicks(src->efSearch, "gr");
    // A cursor key stops the pending timer without searching but keeps the text, which Return then
    // searches.
    QTest::keyClick(src->efSearch, Qt::Key_Left);
    EXPECT_FALSE(src->tmrAction->isActive()) << "the pending search is cancelled";
    EXPECT_EQ(first->count(), 0);
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    ASSERT_EQ(first->count(), 1);
    EXPECT_EQ(arg(*first), "gr");

    first->clear();
    // Moves the cursor to the end without selecting, so the two backspaces delete "r" and then
    // "g".
    src->efSearch->end(false);
    QTest::keyClick(src->efSearch, Qt::Key_Backspace);
    QTest::keyClick(src->efSearch, Qt::Key_Backspace);
    // The text changes restart the timer; when it fires on the empty text, neither SearchFirst nor
    // SearchCleared is raised.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !src->tmrAction->isActive(); }, 5000));
    EXPECT_EQ(src->efSearch->text(), "");
    EXPECT_EQ(first->count(), 0);
    EXPECT_EQ(cleared->count(), 0);

    // Return on the emptied field searches the empty text, then asks for the next.
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    // The first Return searched the empty text, so this second one raises SearchNext for it.
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    ASSERT_EQ(first->count(), 1);
    EXPECT_EQ(arg(*first), "");
    ASSERT_EQ(next->count(), 1);
    EXPECT_EQ(arg(*next), "");
    EXPECT_TRUE(src->history().contains(""));
}

TEST_F(Search, KeysAboveLatin1AreSwallowedAndControlCharactersFiltered)
{
    // The euro sign lies above Latin-1 and is swallowed; "ä" lies within it and is inserted.
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€"));
    QApplication::sendEvent(src->efSearch, &euro);
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
    QApplication::sendEvent(src->efSearch, &umlaut);
    EXPECT_EQ(src->efSearch->text(), "ä");

    // setText starts the pause timer, and the search it raises drops the tab, giving "ab".
    src->efSearch->setText("a\tb");
    ASSERT_TRUE(first->wait(5000));
    EXPECT_EQ(arg(*first), "ab");
    menu("Finden"); // the menu passes the text unfiltered
    // Index 1 is the second emission, the one raised by the menu's "Finden".
    EXPECT_EQ(arg(*first, 1), "a\tb");
    EXPECT_TRUE(src->history().contains("a\tb"));
}

TEST_F(Search, HistoryMenu)
{
    menu(QString());
    // Without a history the menu has only the four fixed items.
    EXPECT_EQ(menuTexts, (QStringList{"Finden", "Nächste finden", "-", "Suche löschen"}));

    // Each Return adds its text once; the second "rot" leaves the list unchanged.
    for (const char* t : {"rot", "blau", "grün", "rot"}) {
        src->efSearch->setText(QString::fromUtf8(t));
        QTest::keyClick(src->efSearch, Qt::Key_Return);
    }
    EXPECT_EQ(src->history(), (QStringList{"rot", "blau", "grün"}));
    menu(QString()); // dismissed: nothing changes
    // History entries follow a separator, with the current one starred, and "Suchliste entfernen"
    // comes last after another separator.
    EXPECT_EQ(menuTexts, (QStringList{"Finden", "Nächste finden", "-", "Suche löschen", "-", "rot*", "blau",
                                      "grün", "-", "Suchliste entfernen"}));
    // Index 0 is "rot", the text of the last search.
    EXPECT_EQ(src->currentHistoryEntry(), 0);

    first->clear();
    // Choosing a history entry puts it into the field, raises SearchFirst for it and makes it the
    // current entry.
    menu("blau");
    ASSERT_TRUE(first->count() == 1);
    EXPECT_EQ(arg(*first), "blau");
    EXPECT_EQ(src->efSearch->text(), "blau");
    EXPECT_EQ(src->currentHistoryEntry(), 1);
    // Waits out the timer that the entry's setText started.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !src->tmrAction->isActive(); }, 5000));
    EXPECT_EQ(first->count(), 1); // the timer of the text change finds nothing new

    // "Nächste finden" raises SearchNext and leaves no history entry current.
    menu("Nächste finden");
    EXPECT_EQ(next->count(), 1);
    EXPECT_EQ(src->currentHistoryEntry(), -1);

    // "Suchliste entfernen" empties the history but keeps the text; the next menu shows only the
    // four fixed items.
    menu("Suchliste entfernen");
    EXPECT_TRUE(src->history().isEmpty());
    EXPECT_EQ(src->efSearch->text(), "blau");
    menu(QString());
    EXPECT_EQ(menuTexts.size(), 4);

    // "Suche löschen" raises SearchCleared and empties the field.
    menu("Suche löschen");
    EXPECT_EQ(cleared->count(), 1);
    EXPECT_EQ(src->efSearch->text(), "");

    src->efSearch->setText("   ");
    // The timer is stopped so only the two menu items act; on text of spaces each beeps and raises
    // no SearchFirst.
    src->tmrAction->stop();
    first->clear();
    menu("Finden");
    menu("Nächste finden");
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(first->count(), 0);
}

TEST_F(Search, ClearButtonPressDragAndRelease)
{
    src->efSearch->setText("ocker");
    src->tmrAction->stop();
    mouse(QEvent::MouseMove, 210, 10, Qt::NoButton);
    // The state goes from 0 to 1 when hovering over the clear button and to 2 while it is pressed;
    // dragging off returns it to 0.
    EXPECT_EQ(src->clearButtonState(), 1);
    EXPECT_EQ(src->toolTip(), "Aktuelle Suche entfernen");
    mouse(QEvent::MouseButtonPress, 210, 10, Qt::LeftButton);
    EXPECT_EQ(src->clearButtonState(), 2);
    mouse(QEvent::MouseMove, 150, 10, Qt::LeftButton);
    EXPECT_EQ(src->clearButtonState(), 0);
    // A release away from the button cancels the press: nothing is cleared.
    mouse(QEvent::MouseButtonRelease, 150, 10, Qt::NoButton);
    EXPECT_EQ(cleared->count(), 0);
    EXPECT_EQ(src->efSearch->text(), "ocker");

    mouse(QEvent::MouseMove, 210, 10, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, 210, 10, Qt::LeftButton);
    mouse(QEvent::MouseMove, 150, 10, Qt::LeftButton);
    // Dragging back onto the button restores the pressed state, so the release clears the field
    // and leaves the hover state.
    mouse(QEvent::MouseMove, 209, 9, Qt::LeftButton);
    EXPECT_EQ(src->clearButtonState(), 2);
    mouse(QEvent::MouseButtonRelease, 209, 9, Qt::NoButton);
    EXPECT_EQ(cleared->count(), 1);
    EXPECT_EQ(src->efSearch->text(), "");
    EXPECT_EQ(src->clearButtonState(), 1);

    mouse(QEvent::MouseMove, 8, 10, Qt::NoButton);
    EXPECT_EQ(src->clearButtonState(), 0);
    // Over the options area the tooltip changes to the menu's.
    EXPECT_EQ(src->toolTip(), "Optionen");
}

TEST_F(Search, ResetKeepsTheHistoryAndRaisesNothing)
{
    QTest::keyClicks(src->efSearch, "gelb");
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    // The "x" starts a pause timer, which Reset must cancel without searching.
    QTest::keyClicks(src->efSearch, "x");
    src->Reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !src->tmrAction->isActive(); }, 5000));
    EXPECT_EQ(src->efSearch->text(), "");
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(cleared->count(), 0);
    EXPECT_EQ(src->history(), QStringList{"gelb"});
    QTest::keyClicks(src->efSearch, "gelb");
    // After Reset the same text "gelb" counts as a new search and raises SearchFirst again.
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    EXPECT_EQ(first->count(), 2);
}

TEST_F(Search, FacePixels)
{
    // The mask drops the alpha byte so only the colour is compared.
    auto px = [this](int x, int y) { return src->picture().pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(px(110, 0), 0x7F7F7Fu);  // rim
    EXPECT_EQ(px(110, 1), 0xFFFFFFu);  // face
    EXPECT_EQ(px(200, 10), 0xFFFFFFu);
    EXPECT_EQ(px(210, 4), 0x000000u);  // clear button at rest
    EXPECT_EQ(px(206, 6), 0xFFFFFFu);  // its cross
    EXPECT_EQ(px(213, 13), 0xFFFFFFu);
    EXPECT_EQ(px(17, 7), 0x414141u);   // menu triangle rows
    EXPECT_EQ(px(20, 7), 0x414141u);
    EXPECT_EQ(px(17, 9), 0x414141u);
    EXPECT_EQ(px(16, 9), 0xFFFFFFu);
    EXPECT_EQ(src->picture().pixel(0, 0) >> 24, 0u); // a transparent corner

    mouse(QEvent::MouseMove, 210, 10, Qt::NoButton);
    // The clear button's disc goes from black at rest to 0x414141 on hover and 0x252525 while
    // pressed.
    EXPECT_EQ(px(210, 4), 0x414141u);
    mouse(QEvent::MouseButtonPress, 210, 10, Qt::LeftButton);
    EXPECT_EQ(px(210, 4), 0x252525u);
    // The release ends the press so no pressed state is left behind.
    mouse(QEvent::MouseButtonRelease, 210, 10, Qt::NoButton);
}

} // namespace

#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/RegisteredListBox.h"

namespace {

// The owners' wiring: a new search selects the first match from the top, the
// next one the match after the selection, clearing removes the selection.
TEST_F(Search, OwnerWiringFindsFirstAndNextMatch)
{
    // Five rows whose first field is the colour name; the other fields are the same in every row.
    auto* lst = new RegisteredListBox(&host);
    std::vector<CSFiles::ColorRow> rows;
    for (const char* n : {"Sandgelb", "Rubinrot", "Moosgrün", "Karminrot", "Rotbraun"})
        rows.push_back({QString::fromUtf8(n), "50", "0", "0", "", ""});
    lst->setRows(rows);
    // SearchFirst searches from row 0 with true and SearchNext with false; the test's comment says
    // the latter starts after the selection.
    QObject::connect(src, &SearchField::SearchFirst, lst,
                     [lst](const QString& t) { ObjectExtends::SearchIndex(lst, t, 0, true); });
    QObject::connect(src, &SearchField::SearchNext, lst,
                     [lst](const QString& t) { ObjectExtends::SearchIndex(lst, t, 0, false); });
    QObject::connect(src, &SearchField::SearchCleared, lst, [lst] { lst->setListIndex(-1); });

    // "ROT" selects Rubinrot at 1 although the rows spell it in lower case; Return then steps to
    // Karminrot at 3, Rotbraun at 4 and wraps to 1.
    QTest::keyClicks(src->efSearch, "ROT");
    ASSERT_TRUE(first->wait(5000));
    EXPECT_EQ(lst->ListIndex(), 1);
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    EXPECT_EQ(lst->ListIndex(), 3);
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    EXPECT_EQ(lst->ListIndex(), 4);
    QTest::keyClick(src->efSearch, Qt::Key_Return); // from the last row: again from the top
    EXPECT_EQ(lst->ListIndex(), 1);
    src->efSearch->setText("gelb");
    // Return before the pause raises SearchFirst, which selects Sandgelb at 0.
    QTest::keyClick(src->efSearch, Qt::Key_Return);
    EXPECT_EQ(lst->ListIndex(), 0);
    QTest::keyClick(src->efSearch, Qt::Key_Return); // no further match: the selection stays
    EXPECT_EQ(lst->ListIndex(), 0);
    menu("Suche löschen");
    EXPECT_EQ(lst->ListIndex(), -1);
}

} // namespace
