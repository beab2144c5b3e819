// The colour-range report rows: "H   L   C:R   G   B:name" with the values a
// full colour gives, every colour in range, in system order.
#include "engine/CompleteColor.h"
#include "engine/EngineTestSupport.h"
#include "tools/colorrange/RangeReport.h"
#include "tools/colorrange/range_fixtures.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class RangeReportRows : public ::testing::Test {
protected:
    // Each test starts from a freshly reset engine, so no state carries over from one test to the
    // next.
    void SetUp() override { resetEngine(); }
    // The first test switches the display locale to German; putting back a default QLocale keeps
    // later tests from formatting their numbers that way.
    void TearDown() override { NumberFormat::setDisplayLocale(QLocale()); }
};

TEST_F(RangeReportRows, RowsHoldTheValuesOfTheFullColourInTheBindingForm)
{
    const std::vector<EasyColor> colours = rangefixture::generatedCollection();
    // The loop below relies on index i of the system naming the same record as colours[i].
    const RangeFilter::RangedSystem system(colours);
    // Only digits may stand between the three-space and colon separators, so a German decimal
    // comma or grouping mark in any value would fail the match.
    const QRegularExpression form(QStringLiteral("^\\d+   \\d+   \\d+:\\d+   \\d+   \\d+:Ton \\d+$"));
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        NumberFormat::setDisplayLocale(locale);
        for (int i = 0; i < system.size(); ++i) {
            const QString row = RangeReport::row(system.colour(i), system.numbersOf(i));
            // What the same record gives as a full colour.
            const CompleteColor full = CompleteColor::FromLab(colours[size_t(i)].L, colours[size_t(i)].a,
                                                              colours[size_t(i)].b, QStringLiteral("Ton x#1#2"));
            // The expected row takes the record's own name, not the one passed to FromLab, and
            // joins the full colour's HLC and RGB strings in that order.
            const QString expected = full.HLCStringV[0] + "   " + full.HLCStringV[1] + "   " + full.HLCStringV[2] + ":"
                + full.RGBStringV[0] + "   " + full.RGBStringV[1] + "   " + full.RGBStringV[2] + ":"
                + colours[size_t(i)].Name;
            ASSERT_EQ(row, expected) << i;
            ASSERT_TRUE(form.match(row).hasMatch()) << row.toStdString();
        }
    }
}

TEST_F(RangeReportRows, CollectsTheColoursInRangeInSystemOrderWithTheirDisplayColours)
{
    const std::vector<EasyColor> colours = rangefixture::generatedCollection();
    const RangeFilter::RangedSystem system(colours);
    RangeFilter::Bounds b;
    b.minHLC = {30, 20, 10};
    b.maxHLC = {300, 60, 60};
    // Reversed hue selects the arc that wraps through 0, so a hue of 350 or 15 is in range and 100
    // is not.
    b.hueReversed = true;
    const RangeReport::Data data = RangeReport::collect(system, b);
    ASSERT_EQ(data.rows.size(), data.colours.size());
    ASSERT_FALSE(data.rows.isEmpty());
    // k walks the report while i walks the system, so each in-range colour must be the very next
    // row, which checks system order.
    int k = 0;
    for (int i = 0; i < system.size(); ++i) {
        const EasyColor& c = colours[size_t(i)];
        const double h = c.H();
        const bool in = (h <= 30 || h >= 300) && c.L >= 20 && c.L <= 60 && c.C() >= 10 && c.C() <= 60;
        if (!in)
            continue;
        ASSERT_LT(k, data.rows.size());
        EXPECT_TRUE(data.rows[k].endsWith(u':' + c.Name)) << data.rows[k].toStdString();
        EXPECT_EQ(data.colours[k], c.RGBColor());
        ++k;
    }
    // The report holds no rows beyond the in-range colours.
    EXPECT_EQ(k, data.rows.size());

    // An empty system with default bounds yields an empty report.
    const RangeReport::Data none = RangeReport::collect(RangeFilter::RangedSystem(), RangeFilter::Bounds{});
    EXPECT_TRUE(none.rows.isEmpty());
}

} // namespace
