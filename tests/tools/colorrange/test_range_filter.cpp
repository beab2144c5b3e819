// The range test and the filter: inclusive whole-number bounds, the reversed
// hue range, and the kept numbers, checked against a plain filter written here.
#include "engine/EngineTestSupport.h"
#include "tools/colorrange/RangeFilter.h"
#include "tools/colorrange/range_fixtures.h"

#include <gtest/gtest.h>

namespace {

using RangeFilter::Bounds;
using RangeFilter::Numbers;

Bounds bounds(int hLo, int hHi, int lLo, int lHi, int cLo, int cHi, bool reversed = false)
{
    Bounds b;
    b.minHLC = {hLo, lLo, cLo};
    b.maxHLC = {hHi, lHi, cHi};
    b.hueReversed = reversed;
    return b;
}

// The filter as a user states it: inside all three ranges, the reversed hue
// range being everything not strictly between its two bounds.
std::vector<int> plainFilter(const std::vector<EasyColor>& colours, const Bounds& b)
{
    std::vector<int> kept;
    for (size_t i = 0; i < colours.size(); ++i) {
        const EasyColor& c = colours[i];
        const double h = c.H(), l = c.L, ch = c.C();
        const bool hueStrictlyInside = h > b.minHLC[0] && h < b.maxHLC[0];
        const bool hueOk = b.hueReversed ? !hueStrictlyInside : (h >= b.minHLC[0] && h <= b.maxHLC[0]);
        if (hueOk && l >= b.minHLC[1] && l <= b.maxHLC[1] && ch >= b.minHLC[2] && ch <= b.maxHLC[2])
            kept.push_back(int(i));
    }
    return kept;
}

class RangeFilterTest : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
};

TEST_F(RangeFilterTest, BoundsAreInclusiveAndAReversedHueRangeWrapsAround)
{
    struct Case {
        const char* what;
        Numbers n;
        Bounds b;
        bool in;
    };
    const Case cases[] = {
        {"full ranges", {123.4, 50, 60}, Bounds{}, true},
        {"lightness on the lower bound", {10, 20, 30}, bounds(0, 360, 20, 60, 0, 135), true},
        {"lightness on the upper bound", {10, 60, 30}, bounds(0, 360, 20, 60, 0, 135), true},
        {"lightness a hair above", {10, 60.0001, 30}, bounds(0, 360, 20, 60, 0, 135), false},
        {"chroma on both equal bounds", {10, 50, 30}, bounds(0, 360, 0, 100, 30, 30), true},
        {"chroma beside equal bounds", {10, 50, 30.2}, bounds(0, 360, 0, 100, 30, 30), false},
        {"chroma beyond the slider's end", {10, 50, 135.5}, Bounds{}, false},
        {"equal hue bounds, hue on them", {90, 50, 40}, bounds(90, 90, 0, 100, 0, 135), true},
        {"equal hue bounds, hue beside", {90.4, 50, 40}, bounds(90, 90, 0, 100, 0, 135), false},
        {"30..300, hue 30", {30, 50, 40}, bounds(30, 300, 0, 100, 0, 135), true},
        {"30..300, hue 300", {300, 50, 40}, bounds(30, 300, 0, 100, 0, 135), true},
        {"30..300, hue 10", {10, 50, 40}, bounds(30, 300, 0, 100, 0, 135), false},
        {"reversed 30/300, hue 30", {30, 50, 40}, bounds(30, 300, 0, 100, 0, 135, true), true},
        {"reversed 30/300, hue 300", {300, 50, 40}, bounds(30, 300, 0, 100, 0, 135, true), true},
        {"reversed 30/300, hue 10", {10, 50, 40}, bounds(30, 300, 0, 100, 0, 135, true), true},
        {"reversed 30/300, hue 359.9", {359.9, 50, 40}, bounds(30, 300, 0, 100, 0, 135, true), true},
        {"reversed 30/300, hue 30.5", {30.5, 50, 40}, bounds(30, 300, 0, 100, 0, 135, true), false},
        {"reversed 30/300, hue 299.5", {299.5, 50, 40}, bounds(30, 300, 0, 100, 0, 135, true), false},
        {"reversed 30/300, hue fits, lightness not", {10, 80, 40}, bounds(30, 300, 0, 70, 0, 135, true), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangeFilter::inRange(c.n, c.b), c.in) << c.what;
}

TEST_F(RangeFilterTest, KeepsWhatAPlainFilterKeepsInSystemOrder)
{
    const std::vector<EasyColor> colours = rangefixture::generatedCollection();
    const RangeFilter::RangedSystem system(colours);
    ASSERT_EQ(system.size(), int(colours.size()));
    struct Case {
        const char* what;
        Bounds b;
    };
    const Case cases[] = {
        {"full ranges", Bounds{}},
        {"equal lightness bounds", bounds(0, 360, 50, 50, 0, 135)},
        {"equal chroma bounds on a 3-4-5 chroma", bounds(0, 360, 0, 100, 50, 50)},
        {"equal hue bounds on an axis", bounds(90, 90, 0, 100, 0, 135)},
        {"both ends of every range", bounds(0, 270, 20, 60, 5, 60)},
        {"30..300", bounds(30, 300, 0, 100, 0, 135)},
        {"reversed 30/300", bounds(30, 300, 0, 100, 0, 135, true)},
        {"reversed with equal bounds", bounds(180, 180, 0, 100, 0, 135, true)},
        {"reversed, narrow lightness and chroma", bounds(90, 200, 35, 77, 40, 135, true)},
        {"nothing in range", bounds(0, 360, 101, 100, 0, 135)},
    };
    std::vector<int> kept;
    for (const Case& c : cases) {
        RangeFilter::filter(system, c.b, kept);
        EXPECT_EQ(kept, plainFilter(colours, c.b)) << c.what;
    }
    // The generated colours reach past the chroma slider's end; those never pass.
    RangeFilter::filter(system, Bounds{}, kept);
    int beyond = 0;
    for (size_t i = 0; i < colours.size(); ++i)
        if (colours[i].C() > 135) {
            ++beyond;
            EXPECT_EQ(std::count(kept.begin(), kept.end(), int(i)), 0);
        }
    EXPECT_GT(beyond, 0);
}

} // namespace
