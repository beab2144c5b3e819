// Tab rows: one card extended at a time, the cards abutting along a row or
// down a column, a press switching, and the cards' place across the row.
#include "controls/buttons/TabCard.h"
#include "controls/buttons/TabRow.h"
#include "control_events.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QColor kWhite(255, 255, 255), kGrey(0x59, 0x59, 0x59), kDark(0x26, 0x26, 0x26), kEdge(0x3F, 0x3F, 0x3F);

struct Row {
    QWidget panel;
    TabRow row;

    Row(const TabRow::Look& look, int cards)
    {
        panel.resize(600, 600);
        std::vector<TabRow::Card> texts;
        for (int i = 0; i < cards; ++i)
            texts.push_back({QStringLiteral("Karte %1").arg(i), QString::number(i), QImage()});
        row.build(&panel, look, texts);
        row.open();
    }
    std::vector<int> along(bool x) const
    {
        std::vector<int> out;
        for (TabCard* t : row)
            out.push_back(x ? t->x() : t->y());
        return out;
    }
};

const TabRow::Look kAlongBottom = {"karte", 1, false, false, 142, QRect(40, 400, 20, 18), 22, true,
                                   kWhite, kGrey, kDark, kEdge};
const TabRow::Look kDownTheSide = {"seite", 2, true, false, 68, QRect(13, 53, 20, 20), 20, false,
                                   kWhite, kGrey, kDark, kEdge};

TEST(TabRowTest, OneCardExtendedTheRowClosedUpAndTheMouseReported)
{
    Row r(kAlongBottom, 10);
    EXPECT_EQ(r.row[3]->objectName(), QStringLiteral("karte3"));
    EXPECT_EQ(r.row[3]->Caption, QStringLiteral("Karte 3"));
    EXPECT_EQ(r.along(true), (std::vector<int>{40, 62, 84, 106, 128, 150, 172, 194, 216, 238}));
    EXPECT_EQ(r.row.extendedIndex(), -1);

    QSignalSpy extended(&r.row, &TabRow::Extended);
    r.row.extendOnly(0);
    EXPECT_EQ(r.along(true), (std::vector<int>{40, 182, 202, 222, 242, 262, 282, 302, 322, 342}));
    EXPECT_EQ(r.row[0]->width(), 142);
    // Extending the extended card again raises its event again.
    r.row.extendOnly(0);
    EXPECT_EQ(extended.count(), 2);

    // A press on a condensed card switches, announced before.
    QSignalSpy switching(&r.row, &TabRow::Switching);
    ctltest::sendMouse(r.row[3], QEvent::MouseButtonPress, 5, 5);
    ctltest::sendMouse(r.row[3], QEvent::MouseButtonRelease, 5, 5);
    ASSERT_EQ(switching.count(), 1);
    EXPECT_EQ(switching[0][0].toInt(), 3);
    EXPECT_EQ(extended.last()[0].toInt(), 3);
    EXPECT_EQ(r.row.extendedIndex(), 3);
    EXPECT_EQ(r.along(true), (std::vector<int>{40, 60, 80, 100, 242, 262, 282, 302, 322, 342}));
    // A press on the extended card changes nothing.
    ctltest::sendMouse(r.row[3], QEvent::MouseButtonPress, 5, 5);
    ctltest::sendMouse(r.row[3], QEvent::MouseButtonRelease, 5, 5);
    EXPECT_EQ(switching.count(), 1);
    EXPECT_EQ(extended.count(), 3);

    // Across the row the extended card stands one pixel towards the panel.
    r.row.placeAcross(450);
    EXPECT_EQ(r.along(false), (std::vector<int>{450, 450, 450, 449, 450, 450, 450, 450, 450, 450}));

    // A row that tracks the mouse reports moves over a card without a button.
    QSignalSpy move(&r.row, &TabRow::MouseMove);
    ctltest::hover(r.row[4], QPoint(3, 3));
    ASSERT_EQ(move.count(), 1);
    EXPECT_EQ(move[0][0].toInt(), 4);

    // All condensed: the row closes up without gaps.
    r.row.condenseAll();
    EXPECT_EQ(r.row.extendedIndex(), -1);
    EXPECT_EQ(r.along(true), (std::vector<int>{40, 60, 80, 100, 120, 140, 160, 180, 200, 220}));
}

TEST(TabRowTest, AColumnStacksDownwards)
{
    Row r(kDownTheSide, 5);
    r.row.extendOnly(1);
    EXPECT_EQ(r.along(false), (std::vector<int>{53, 73, 141, 161, 181}));
    EXPECT_EQ(r.row[1]->x(), 14); // one pixel towards the panel on its right
    r.row.placeAcross(13);
    EXPECT_EQ(r.row[1]->x(), 14);
    EXPECT_EQ(r.row[0]->x(), 13);

    QSignalSpy enter(&r.row, &TabRow::MouseEnter);
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(r.row[2], &e);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter[0][0].toInt(), 2);
}

} // namespace
