// The colour-range list as the user meets it: the swatch and the row look,
// a click on a heading sorting, a double click or Return choosing a row, and
// nothing chosen by a double click beside the rows.
#include "engine/EngineTestSupport.h"
#include "tools/colorrange/RangeListModel.h"
#include "tools/colorrange/RangeListView.h"
#include "tools/colorrange/range_fixtures.h"

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RangeListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEngine();
        // The tests select rows up to 5, so the default bounds must pass at least six colours
        // here.
        system = RangeFilter::RangedSystem(rangefixture::generatedCollection());
        model.setSystem(&system);
        std::vector<int> all;
        RangeFilter::filter(system, RangeFilter::Bounds{}, all);
        model.refill(all);
        view.resize(367, 270);
        view.show();
        // Waiting for exposure lets grab() and the simulated mouse and key events reach a painted,
        // visible widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // A row's rectangle in the view's coordinates.
    QRect rowRect(int row, int column = 0) const
    {
        // visualRect is in viewport coordinates; mapping its top-left into the view adds the
        // header and frame offset, which the image from view.grab() includes.
        const QRect r = view.visualRect(model.index(row, column));
        return QRect(view.viewport()->mapTo(&view, r.topLeft()), r.size());
    }
    QPoint rowPoint(int row, int column = 0) const
    {
        // This point stays in viewport coordinates, since the mouse events below are sent to the
        // viewport.
        return view.visualRect(model.index(row, column)).center();
    }

    RangeFilter::RangedSystem system;
    RangeListModel model;
    // Declared after model, so the model is constructed first and outlives the view that points to
    // it.
    RangeListView view{&model};
};

TEST_F(RangeListViewTest, PaintsTheSwatchBeforeTheNameAndTheSelectedRowInWhiteBold)
{
    view.setListIndex(2);
    const QImage shot = view.grab().toImage();
    for (int row : {0, 1, 2}) {
        const QRect r = rowRect(row);
        ASSERT_EQ(r.height(), RangeListView::kRowHeight);
        const QColor swatch = QColor::fromRgb(system.numbersOf(model.systemIndex(row)).rgb);
        // The swatch's middle near the top and its last column on the row's bottom line must both
        // carry the colour's RGB, so the swatch spans kSwatchSide across the full row height.
        EXPECT_EQ(shot.pixelColor(r.left() + RangeListView::kSwatchSide / 2, r.top() + 8).rgb(), swatch.rgb()) << row;
        EXPECT_EQ(shot.pixelColor(r.left() + RangeListView::kSwatchSide - 1, r.bottom()).rgb(), swatch.rgb()) << row;
    }
    // Text pixels: dark on white in an ordinary row, white on the selection.
    auto count = [&](int row, bool dark) {
        // Starting at kNameInset leaves the swatch out of the text count.
        const QRect r = rowRect(row).adjusted(RangeListView::kNameInset, 0, 0, 0);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // A pixel counts as dark when every channel is below 80, and as white when every
                // channel is above 235.
                n += dark ? std::max({c.red(), c.green(), c.blue()}) < 80
                          : std::min({c.red(), c.green(), c.blue()}) > 235;
            }
        return n;
    };
    EXPECT_GT(count(1, true), 10);
    EXPECT_GT(count(2, false), 10);
    EXPECT_EQ(count(2, true), 0);
    // A pixel near the right edge shows the selection background on row 2 but plain white on row
    // 1.
    EXPECT_NE(shot.pixel(rowRect(2).right() - 1, rowRect(2).top() + 1), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(rowRect(1).right() - 1, rowRect(1).top() + 1), qRgb(255, 255, 255));
}

TEST_F(RangeListViewTest, AClickOnAHeadingSortsByItsNumbers)
{
    EXPECT_EQ(model.sortColumn(), -1);
    // This point is ten pixels into the C section, in the header viewport's coordinates.
    const int hx = view.horizontalHeader()->sectionViewportPosition(RangeListModel::C) + 10;
    QTest::mouseClick(view.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(hx, 5));
    ASSERT_EQ(model.sortColumn(), int(RangeListModel::C));
    for (int row = 1; row < model.rowCount(); ++row)
        ASSERT_LE(system.numbersOf(model.systemIndex(row - 1)).C, system.numbersOf(model.systemIndex(row)).C) << row;
    // The number columns take 12 or 13 per cent of the width, the name the rest.
    const int w = view.viewport()->width();
    // For a viewport 350 wide, L gets 42 and C gets 45; integer division drops the remainders, yet
    // the widths must still add up to w exactly.
    EXPECT_EQ(view.columnWidth(RangeListModel::L), w * 12 / 100);
    EXPECT_EQ(view.columnWidth(RangeListModel::C), w * 13 / 100);
    int total = 0;
    for (int c = 0; c < RangeListModel::ColumnCount; ++c)
        total += view.columnWidth(c);
    EXPECT_EQ(total, w);
}

TEST_F(RangeListViewTest, ADoubleClickOrReturnChoosesARowAndADoubleClickBesideTheRowsNothing)
{
    QSignalSpy chosen(&view, &RangeListView::RowChosen);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, rowPoint(3, RangeListModel::H));
    ASSERT_EQ(chosen.count(), 1);
    // takeFirst empties the spy, so each later count starts from zero.
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 3);
    EXPECT_EQ(view.ListIndex(), 3);

    view.setListIndex(5);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 5);

    // Below the last row (a short list leaves room there).
    model.refill({0, 1});
    // With two rows the list ends at 2 * kRowHeight, so a point five rows down lands on empty
    // viewport.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(40, 5 * RangeListView::kRowHeight));
    EXPECT_EQ(chosen.count(), 0);
    // With no selection, Return emits nothing.
    view.setListIndex(-1);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0);
}

} // namespace
