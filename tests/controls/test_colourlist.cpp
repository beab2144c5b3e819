/*
 * Tests the colour list on its own: it raises Change before it reads a colour from the selected
 * row, it reads rows from a shared colour array that may shrink, it lets the owner paint and
 * handle input only for rows that exist, and it follows the usual keyboard navigation. Rows are
 * assumed 16 pixels high throughout, and every event is driven through the widget or its viewport.
 */
#include "controls/lists/RegisteredListBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A row holds six texts in order: name, L, a, b, then the two optional extra columns.
CSFiles::ColorRow row(const QString& name, const QString& L, const QString& a, const QString& b,
                      const QString& y = QString(), const QString& z = QString())
{
    return {name, L, a, b, y, z};
}

// Row i is named "Farbe i" with L = 10 + i, a = 1.5 and b = −2, so row 4 has L = 14.
std::vector<CSFiles::ColorRow> rows(int n)
{
    std::vector<CSFiles::ColorRow> out;
    for (int i = 0; i < n; ++i)
        out.push_back(row(QStringLiteral("Farbe %1").arg(i), QString::number(10 + i), "1.5", "-2"));
    return out;
}

TEST(RegisteredListBoxSelection, ChangeThenSelectedColorFromTheCells)
{
    RegisteredListBox lst;
    lst.setRows({row("Sandgelb", "80", "2", "30"), row("Moosgrün", "72.5", "-3.25", "40", "45,2", "ZV 12")});
    QStringList order;
    std::vector<EasyColor> kept;
    QObject::connect(&lst, &RegisteredListBox::Change, [&] { order << "Change"; });
    QObject::connect(&lst, &RegisteredListBox::SelectedColor, [&](const EasyColor& c) {
        order << "SelectedColor";
        kept.push_back(c);
    });
    // Change comes first and SelectedColor second, with the colour parsed from the cells.
    lst.setListIndex(1);
    EXPECT_EQ(order, (QStringList{"Change", "SelectedColor"}));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_DOUBLE_EQ(kept[0].L, 72.5);
    EXPECT_DOUBLE_EQ(kept[0].a, -3.25);
    EXPECT_DOUBLE_EQ(kept[0].b, 40);
    EXPECT_EQ(kept[0].Name, "Moosgrün");
    // Although row 1 has texts in both extra columns, the colour leaves both strings empty.
    EXPECT_TRUE(kept[0].YString.isEmpty());
    EXPECT_TRUE(kept[0].ZelvoString.isEmpty());

    lst.setListIndex(0);
    ASSERT_EQ(kept.size(), 2u);
    // Changing the first colour has no effect on the second, so each event delivers a colour of
    // its own.
    kept[0].L = 1; // each event carries its own colour
    EXPECT_DOUBLE_EQ(kept[1].L, 80);
}

TEST(RegisteredListBoxSelection, UsesTheRowChosenByTheChangeHandler)
{
    RegisteredListBox lst;
    lst.setRows(rows(5));
    bool redirect = true;
    QObject::connect(&lst, &RegisteredListBox::Change, [&] {
        if (redirect) {
            redirect = false;
            // The outer selection of row 1 is overridden inside its own Change, so every colour
            // that is raised comes from row 4 (L = 14).
            lst.setListIndex(4); // a nested change: raises its own pair
        }
    });
    QList<double> seen;
    QObject::connect(&lst, &RegisteredListBox::SelectedColor, [&](const EasyColor& c) { seen << c.L; });
    lst.setListIndex(1);
    ASSERT_FALSE(seen.isEmpty());
    for (double L : seen)
        EXPECT_DOUBLE_EQ(L, 14);
}

TEST(RegisteredListBoxSelection, NoColourWithoutAnExistingRowOrEnoughColumns)
{
    RegisteredListBox lst;
    lst.setRows(rows(4));
    QSignalSpy change(&lst, &RegisteredListBox::Change);
    int colours = 0;
    QObject::connect(&lst, &RegisteredListBox::SelectedColor, [&](const EasyColor&) { ++colours; });
    lst.setListIndex(2);
    EXPECT_EQ(colours, 1);

    // Emptying the list with a row selected: Change may come, a colour must not.
    lst.setRows({});
    // The list is emptied while row 2 is still selected; any Change that follows must not read a
    // colour.
    lst.setListIndex(-1);
    EXPECT_EQ(colours, 1);

    // A Change handler that clears the selection leaves no row to read.
    lst.setRows(rows(4));
    auto c = QObject::connect(&lst, &RegisteredListBox::Change, [&] { lst.clearSelection(); });
    lst.setListIndex(1);
    EXPECT_EQ(colours, 1);
    QObject::disconnect(c);

    RegisteredListBox three;
    // With only three columns the row lacks the b column, so Change fires but no colour is read.
    three.setColumnCount(3);
    three.AddRow({"Rot", "50", "60"});
    QSignalSpy change3(&three, &RegisteredListBox::Change);
    int colours3 = 0;
    QObject::connect(&three, &RegisteredListBox::SelectedColor, [&](const EasyColor&) { ++colours3; });
    three.setListIndex(0);
    EXPECT_EQ(change3.count(), 1);
    EXPECT_EQ(colours3, 0);
}

// The list reads its owner's colours when a row is shown; while the owner
// refills the array, rows past its end read as empty instead of past it.
TEST(RegisteredListBoxRows, RowsPastAShortenedArrayReadEmpty)
{
    auto colours = std::make_shared<std::vector<EasyColor>>(
        std::vector<EasyColor>{EasyColor(50, 1, 2, "Eins#3,5"), EasyColor(60, 0.5, -2, "Zwei"), EasyColor(70, 0, 0, "Drei")});
    RegisteredListBox lst;
    lst.setColours(colours);
    // The array shrinks behind the list, which still counts three rows until setColours is called
    // again.
    colours->resize(1);
    EXPECT_EQ(lst.ListCount(), 3);
    // The text after '#' in "Eins#3,5" shows in column 4.
    EXPECT_EQ(lst.Cell(0, 4), "3,5");
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(lst.Cell(2, c), QString());
    lst.setColours(colours);
    EXPECT_EQ(lst.ListCount(), 1);
}

TEST(RegisteredListBoxPaint, OnlyExistingRowsReachTheOwner)
{
    RegisteredListBox lst;
    lst.setRows(rows(12));
    QList<int> asked;
    QObject::connect(&lst, &RegisteredListBox::CellBackgroundPaintRegistered,
                     [&](Graphics&, int r, int, bool* handled) {
                         asked << r;
                         *handled = true;
                     });
    QObject::connect(&lst, &RegisteredListBox::CellTextPaintRegistered,
                     [&](Graphics&, int r, int, int, int, bool* handled) {
                         asked << r;
                         *handled = r == 11;
                     });
    // A scratch picture of 100×16 pixels, one row high.
    QImage img = NewPicture(100, 16);
    Graphics g(img);
    EXPECT_TRUE(lst.cellBackgroundPaint(g, 11, 0));
    EXPECT_TRUE(lst.cellTextPaint(g, 11, 0, 2, 12));
    // The text handler claims only row 11, so row 10 returns false even though the handler was
    // asked.
    EXPECT_FALSE(lst.cellTextPaint(g, 10, 0, 2, 12));
    // Rows 12 and 13 lie past the last row, and −1 is no row at all; none of them reaches a
    // handler.
    for (int r : {12, 13, -1}) {
        EXPECT_FALSE(lst.cellBackgroundPaint(g, r, 0));
        EXPECT_FALSE(lst.cellTextPaint(g, r, 0, 2, 12));
    }
    EXPECT_EQ(asked, (QList<int>{11, 11, 10}));
}

TEST(RegisteredListBoxPaint, OwnerBackgroundShowsAndEmptyListAsksNothing)
{
    RegisteredListBox lst;
    lst.resize(120, 100);
    int calls = 0;
    QObject::connect(&lst, &RegisteredListBox::CellBackgroundPaintRegistered,
                     [&](Graphics& g, int r, int, bool* handled) {
                         ++calls;
                         g.ForeColor = r == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255);
                         g.FillRect(0, 0, g.Width(), g.Height());
                         *handled = true;
                     });
    lst.show();
    (void)lst.grab();
    EXPECT_EQ(calls, 0);

    lst.setRows(rows(3));
    const QImage shot = lst.viewport()->grab().toImage();
    EXPECT_GT(calls, 0);
    // With 16-pixel rows, y = 8 lies in row 0 and y = 24 in row 1; y = 70 lies below the three
    // rows, which end at 48.
    EXPECT_EQ(shot.pixel(60, 8) & 0xFFFFFF, 0xFF0000u);  // row 0
    EXPECT_EQ(shot.pixel(60, 24) & 0xFFFFFF, 0x0000FFu); // row 1
    EXPECT_NE(shot.pixel(60, 70) & 0xFFFFFF, 0x0000FFu); // below the last row
}

TEST(RegisteredListBoxInput, ClicksAndKeysDefaultUnlessTheOwnerTakesThem)
{
    RegisteredListBox lst;
    lst.resize(120, 100);
    lst.setRows(rows(5));
    lst.show();
    // y = 40 falls in row 2 (32 to 47), and with no handler connected the list selects that row.
    QTest::mouseClick(lst.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 16 * 2 + 8));
    EXPECT_EQ(lst.ListIndex(), 2); // unhandled: the list selects

    QList<QList<int>> clicks;
    QObject::connect(&lst, &RegisteredListBox::CellClickRegistered, [&](int r, int c, int x, int y, bool* h) {
        clicks << QList<int>{r, c, x, y};
        *h = true;
    });
    // y = 53 falls in row 3; the handler receives y as 53 − 48 = 5, measured within the cell.
    QTest::mouseClick(lst.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 16 * 3 + 5));
    EXPECT_EQ(lst.ListIndex(), 2); // taken by the owner
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0], (QList<int>{3, 0, 30, 5}));

    QStringList keys;
    QObject::connect(&lst, &RegisteredListBox::KeyDown, [&](const QString& k, bool* h) {
        keys << k;
        *h = k == "x";
    });
    // The handler sees the Down key but leaves it unhandled, so the list moves from 2 to 3; X is
    // claimed by the handler.
    QTest::keyClick(&lst, Qt::Key_Down);
    EXPECT_EQ(lst.ListIndex(), 3);
    QTest::keyClick(&lst, Qt::Key_X);
    EXPECT_EQ(keys.size(), 2);

    QSignalSpy dbl(&lst, &RegisteredListBox::DoubleClick);
    QTest::mouseDClick(lst.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
    EXPECT_EQ(dbl.count(), 1);
}


// Tab and Shift+Tab move the focus through the window's order and leave the
// selection alone; the arrows, Page Up/Down (six rows show), Home and End
// move the selection.
TEST(RegisteredListBoxInput, TabMovesTheFocusAndHomeEndReachTheEnds)
{
    QWidget window;
    window.resize(200, 300);
    auto* before = new QLineEdit(&window);
    auto* lst = new RegisteredListBox(&window);
    auto* after = new QComboBox(&window);
    before->setGeometry(0, 0, 200, 20);
    // A height of 16 × 6 + 2 shows exactly six rows, which sets the Page Up and Page Down step.
    lst->setGeometry(0, 30, 200, 16 * 6 + 2);
    after->setGeometry(0, 140, 200, 20);
    QWidget::setTabOrder(before, lst);
    QWidget::setTabOrder(lst, after);
    lst->setRows(rows(20));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    lst->setFocus();
    lst->setListIndex(3);
    QSignalSpy changes(lst, &RegisteredListBox::Change);

    QTest::keyClick(lst, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), lst);
    QTest::keyClick(lst, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(lst->ListIndex(), 3);
    EXPECT_EQ(changes.count(), 0);

    lst->setFocus();
    const struct {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_End, 19}, {Qt::Key_Home, 0}, {Qt::Key_Down, 1}, {Qt::Key_PageDown, 7},
                 {Qt::Key_Up, 6},   {Qt::Key_PageUp, 0}, {Qt::Key_End, 19}};
    for (const auto& m : moves) {
        QTest::keyClick(lst, m.key);
        EXPECT_EQ(lst->ListIndex(), m.row) << QKeySequence(m.key).toString().toStdString();
    }
    // Each key moves the selection, so each raises exactly one Change.
    EXPECT_EQ(changes.count(), int(std::size(moves)));
}

} // namespace
