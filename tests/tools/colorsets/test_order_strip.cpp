// The order list of the colour-sets window on its own: filling raises
// nothing, a click and the arrow keys select, a drag moves a row and reports
// once, only picker rows are taken as drops.
#include "data/DezideVezaSet.h"
#include "tools/colorsets/OrderStrip.h"
#include "tools/colorsets/SetsDrag.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Strip {
    OrderStrip list;
    DezideVezaSet set;
    Strip()
    {
        list.resize(220, 342);
        for (int i = 0; i < 4; ++i)
            set.AddColor(0, QStringLiteral("System"), i, EasyColor(20 + 20 * i, 0, 0, QStringLiteral("Ton %1").arg(i)));
        list.show();
    }
};

TEST(OrderStrip, FillingSelectingAndDraggingARow)
{
    Strip s;
    QSignalSpy changes(&s.list, &OrderStrip::Change);
    s.set.GetOrder(0, &s.list);
    EXPECT_EQ(s.list.ListCount(), 4);
    EXPECT_EQ(s.list.DefaultRowHeight(), 342 / 21);
    EXPECT_EQ(changes.count(), 0); // a refill reports nothing

    // A click selects; the arrow keys move the selection.
    QTest::mouseClick(&s.list, Qt::LeftButton, {}, s.list.rowRect(1).center());
    EXPECT_EQ(s.list.ListIndex(), 1);
    QTest::keyClick(&s.list, Qt::Key_Down);
    EXPECT_EQ(s.list.ListIndex(), 2);
    EXPECT_EQ(changes.count(), 2);

    // Dragging the bottom row to the top moves it there, selected, with one report.
    changes.clear();
    QTest::mousePress(&s.list, Qt::LeftButton, {}, s.list.rowRect(3).center());
    EXPECT_EQ(changes.count(), 1); // the press selects
    QTest::mouseMove(&s.list, s.list.rowRect(2).center());
    QTest::mouseMove(&s.list, s.list.rowRect(0).center());
    QTest::mouseRelease(&s.list, Qt::LeftButton, {}, s.list.rowRect(0).center());
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(s.list.orderCells(), (QStringList{"3", "0", "1", "2"}));
    EXPECT_EQ(s.list.ListIndex(), 0);
    s.set.SetOrder(0, &s.list);
    EXPECT_EQ(s.set.Combinations[0].Order, (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(s.set.Combinations[0].SelectedIndex, 0);
}

TEST(OrderStrip, PaintsStripAndNameList)
{
    Strip s;
    s.set.GetOrder(0, &s.list);
    s.list.setListIndex(1);
    const QColor row0 = s.set.Combinations[0].Colors[0].DisplayColor();
    const QColor row1 = s.set.Combinations[0].Colors[1].DisplayColor();

    QImage strip = s.list.grab().toImage();
    const QRect r0 = s.list.rowRect(0), r1 = s.list.rowRect(1);
    EXPECT_EQ(strip.pixelColor(r0.center()), row0);
    EXPECT_EQ(strip.pixelColor(r1.center()), row1);
    EXPECT_EQ(strip.pixelColor(r1.left() + r1.width() / 2, r1.top()), QColor(0, 0, 0)); // the selection outline

    s.list.setShowsNames(true);
    QImage names = s.list.grab().toImage();
    const int h = s.list.DefaultRowHeight();
    EXPECT_EQ(names.pixelColor(r0.left() + h / 2, r0.center().y()), row0);       // the chip
    EXPECT_EQ(names.pixelColor(r0.right() - 2, r0.center().y()), QColor(Qt::white)); // an unselected row
    EXPECT_EQ(names.pixelColor(r1.right() - 2, r1.center().y()), QColor(Qt::black)); // the selected row
}

TEST(OrderStrip, TakesOnlyPickerRowsAsDrops)
{
    Strip s;
    QSignalSpy drops(&s.list, &OrderStrip::ColourDropped);
    auto drop = [&](QMimeData* data) {
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&s.list, &enter);
        if (enter.isAccepted())
            QCoreApplication::sendEvent(&s.list, &e);
    };
    QMimeData text;
    text.setText(QStringLiteral("3"));
    drop(&text);
    EXPECT_EQ(drops.count(), 0);
    QMimeData row;
    SetsDrag::put(&row, 3);
    drop(&row);
    EXPECT_EQ(drops.count(), 1);
}

} // namespace
