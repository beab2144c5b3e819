// Where the harmony canvas puts its petals, bands and marker, and which colour a
// pointer position hits: the pure geometry that painting and pointer share.
#include "controls/harmonies/harmoniesCanvasGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace HarmonyGeometry;

namespace {

Geometry flower(int colours, int startHue, int side = 192)
{
    return withColours(opened(0, side, side), colours, startHue, 0);
}

Geometry bands(int colours, int startHarm, int side = 186)
{
    return withColours(opened(1, side, side), colours, 0, startHarm);
}

TEST(HarmonyGeometry, DegreeFactorIsTheShortDecimal)
{
    EXPECT_NEAR(g2r(180), 3.141594, 1e-12);
    EXPECT_NEAR(r2g(M_PI), 179.99992, 5e-6);
}

TEST(HarmonyGeometry, FlowerOfSixColoursOnA192Canvas)
{
    const Geometry g = flower(6, 0);
    EXPECT_EQ(g.middleW, 96);
    EXPECT_EQ(g.Diameter, 288);
    EXPECT_EQ(g.Radius, 144);
    EXPECT_EQ(g.colorCount, 5);
    EXPECT_DOUBLE_EQ(g.stepGrades, 60);
    EXPECT_NEAR(g.startAngle, -0.27227148, 1e-8);
    // Disc 0 at angle F + 0.05 = -0.22227148, its centre Radius from the figure's centre.
    const double v0 = -0.22227148;
    EXPECT_NEAR(g.xcms[0], 144 * std::sin(v0) + 96 - 144, 1e-6);
    EXPECT_NEAR(g.ycms[0], 144 * std::cos(v0) + 96 - 144, 1e-6);
    ASSERT_EQ(g.xcs.size(), 6u);
    // Disc i + 1 of petal i is disc i of petal i + 1; the last closes the circle
    // (turned by 360 of the short degrees, a hair past a full turn).
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(g.xcs[i], g.xcms[i + 1], 1e-9);
        EXPECT_NEAR(g.ycs[i], g.ycms[i + 1], 1e-9);
    }
    EXPECT_NEAR(g.xcs[5], g.xcms[0], 1e-3);
    EXPECT_NEAR(g.ycs[5], g.ycms[0], 1e-3);
}

TEST(HarmonyGeometry, MarkerBoxes)
{
    struct Case {
        Geometry g;
        QPoint topLeft;
    };
    const Case cases[] = {
        {flower(6, 0), {176, 92}},
        {flower(6, 90), {92, 8}},
        {flower(6, 360), {176, 92}}, // 360 is 0 again
        {bands(7, 3), {89, 174}},
        {bands(7, 0), {9, 174}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.g.markerBox.topLeft(), c.topLeft) << c.g.hType << " " << c.g.startHue << " " << c.g.startHarm;
        EXPECT_EQ(c.g.markerBox.size(), QSize(8, 8));
    }
}

TEST(HarmonyGeometry, BandsOfWholePixelsStretchedToTheSquare)
{
    const Geometry g = bands(7, 3);
    EXPECT_EQ(g.bandWidth, 26);
    EXPECT_EQ(g.petWidth, 182);
    EXPECT_NEAR(g.mWidth, 186.0 / 7, 1e-12);
    EXPECT_NEAR(bandSpan(g, 0).left, 0, 1e-12);
    EXPECT_NEAR(bandSpan(g, 6).right, 186, 1e-9);
    EXPECT_NEAR(bandSpan(g, 1).left, 26 * 186.0 / 182, 1e-9);
}

TEST(HarmonyGeometry, FlowerHitTest)
{
    struct Case {
        int colours, startHue;
        double angle;
        int index;
    };
    const Case cases[] = {
        {6, 30, 90, 1},
        {6, 30, 0, 0},
        {6, 30, 359, 5},
        {7, 0, 333, 6}, // in the remainder after 7 x 51 degrees
        {6, 0, 29, 0},
        {6, 0, 31, 1}, // sectors start half a step before their centre
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindIndex(flower(c.colours, c.startHue), c.angle).index, c.index)
            << c.colours << " colours, start " << c.startHue << ", angle " << c.angle;

    const FlowerHit hit = FindIndex(flower(6, 30), 359);
    EXPECT_EQ(limitsText(hit), QStringLiteral("the hue is  29\n\n359 : 60\n5"));
}

TEST(HarmonyGeometry, CountsThatDoNotDivide360GiveTheRemainderToTheLastColour)
{
    for (int n : {7, 11, 13}) {
        const Geometry g = flower(n, 0);
        const int m = 360 / n;
        std::set<int> seen;
        for (int tenth = 0; tenth < 3600; ++tenth) {
            const FlowerHit hit = FindIndex(g, tenth / 10.0);
            ASSERT_GE(hit.index, 0);
            ASSERT_LT(hit.index, n) << n << " colours, angle " << tenth / 10.0;
            seen.insert(hit.index);
            if (hit.w >= n * m) {
                EXPECT_EQ(hit.index, n - 1) << n << " colours, w " << hit.w;
            }
        }
        EXPECT_EQ(static_cast<int>(seen.size()), n);
    }
}

TEST(HarmonyGeometry, PointerAngleCountsCounterClockwiseFromTheRight)
{
    const Geometry g = flower(6, 0);
    EXPECT_NEAR(pointerAngle(g, 150, 96), 0, 1e-9);
    EXPECT_NEAR(pointerAngle(g, 96, 20), 90, 1e-3);
    EXPECT_NEAR(pointerAngle(g, 20, 96), 180, 1e-3);
    EXPECT_NEAR(pointerAngle(g, 96, 170), 270, 1e-3);
}

TEST(HarmonyGeometry, HoverAreaAndBandHits)
{
    const Geometry g = bands(7, 0);
    EXPECT_EQ(hitIndex(g, 185, 90), 6); // 185 / 26.57 = 6.96
    EXPECT_EQ(hitIndex(g, 1, 90), 0);
    EXPECT_EQ(hitIndex(g, 0, 90), -1);
    EXPECT_EQ(hitIndex(g, 186, 90), -1);
    EXPECT_EQ(hitIndex(g, 90, 0), -1);
    EXPECT_EQ(hitIndex(g, 90, 186), -1);
    EXPECT_EQ(hitIndex(flower(6, 0, 192), 0, 96), -1);
    EXPECT_EQ(hitIndex(flower(6, 0, 192), 192, 96), -1);
    EXPECT_EQ(hitIndex(flower(6, 0, 192), 191, 96), 0);
}

TEST(HarmonyGeometry, NoHitAndNoFigureWithoutEnoughColours)
{
    // Before the first colours nothing is hit (no division by a zero count).
    EXPECT_EQ(hitIndex(opened(0, 192, 192), 150, 96), -1);
    EXPECT_EQ(hitIndex(opened(1, 186, 186), 90, 90), -1);
    EXPECT_EQ(hitIndex(flower(0, 0), 150, 96), -1);
    // One colour: it is hit, but there is no figure to draw (the start angle
    // would divide by zero).
    const Geometry one = flower(1, 40);
    EXPECT_FALSE(one.hasFigure());
    EXPECT_TRUE(one.xcs.empty());
    EXPECT_EQ(hitIndex(one, 150, 96), 0);
    EXPECT_TRUE(flower(2, 40).hasFigure());
}

TEST(HarmonyGeometry, ReportPictureIsThreeTimesTheScreen)
{
    const Report f0 = report(flower(6, 0));
    EXPECT_EQ(f0.side, 576);
    EXPECT_DOUBLE_EQ(f0.D, 864);
    EXPECT_EQ(f0.markerBox, QRect(528, 276, 24, 24));
    EXPECT_EQ(report(flower(6, 90)).markerBox.topLeft(), QPoint(276, 24));
    const PetalDiscs d = petalDiscs(flower(6, 0), 2, 3);
    EXPECT_EQ(d.outer.width(), 864);

    const Geometry b = bands(7, 3);
    const Report r = report(b);
    EXPECT_EQ(r.side, 558);
    EXPECT_NEAR(r.u, 79.714285, 1e-6);
    EXPECT_DOUBLE_EQ(r.v, 553);
    EXPECT_NEAR(reportBandSpan(b, r, 1).left, 79 * 558.0 / 553, 1e-9);
}

} // namespace
