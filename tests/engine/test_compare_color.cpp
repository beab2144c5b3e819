#include "engine/CompareColor.h"
#include "engine/CompleteColor.h"
#include "engine/EasyColor.h"
#include "engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CompleteColor labColour(double L, double a, double b)
{
    CompleteColor c;
    c.SetTo("Lab", L, a, b, "ref");
    return c;
}

TEST(CompareColorAccumulator, TakesNotWorseCandidatesLaterWins)
{
    resetEngine();
    const CompleteColor grey = labColour(50, 0, 0);
    CompareColor acc;
    EXPECT_EQ(acc.Name, "max color");
    EXPECT_EQ(acc.dE, 100000.0);
    // A fresh accumulator takes the first candidate, however far.
    EXPECT_TRUE(acc.Compare(grey, 100, 100, -100, "far"));
    EXPECT_EQ(acc.Name, "far");
    EXPECT_TRUE(acc.Compare(grey, 52, 0, 0, "first"));
    EXPECT_DOUBLE_EQ(acc.dE, 1.0);
    // Same difference (the other side of 50): the later one wins.
    EXPECT_TRUE(acc.Compare(grey, 48, 0, 0, "second"));
    EXPECT_EQ(acc.Name, "second");
    EXPECT_EQ(acc.L, 48.0);
    // Worse: nothing changes.
    EXPECT_FALSE(acc.Compare(grey, 55, 0, 0, "worse"));
    EXPECT_EQ(acc.Name, "second");
    EXPECT_DOUBLE_EQ(acc.dE, 1.0);

    // CompareB and CompareX only test.
    EXPECT_TRUE(acc.CompareB(grey, 52, 0, 0, "x"));
    EXPECT_FALSE(acc.CompareB(grey, 60, 0, 0, "x"));
    EXPECT_TRUE(acc.CompareX(grey, 52, 0, 0, "000000000000000000000"));
    EXPECT_FALSE(acc.CompareX(grey, 52, 0, 0, "000000000000000000005"));
    EXPECT_EQ(acc.Name, "second");
    EXPECT_EQ(acc.L, 48.0);

    CompareColor copy("other", 1, 2, 3, 4);
    copy.CopyFrom(acc);
    EXPECT_EQ(copy.Name, "second");
    EXPECT_EQ(copy.L, 48.0);
    EXPECT_EQ(copy.dE, acc.dE);
}

TEST(CompareColorAccumulator, ReferenceChromaWeights)
{
    resetEngine();
    // Worked CIE94 values: (50, 20, 0) against (50, 10, 0) is 26.030820 with the
    // first colour's chroma as the reference, 45.653762 with the second's.
    CompareColor easy;
    EXPECT_TRUE(easy.Compare(EasyColor(50, 20, 0, "ref"), EasyColor(50, 10, 0, "cand#1,0#Z")));
    EXPECT_NEAR(easy.dE, 26.030820, 1e-6);
    EXPECT_EQ(easy.Name, "cand");
    CompareColor complete;
    EXPECT_TRUE(complete.Compare(labColour(50, 10, 0), EasyColor(50, 20, 0, "c")));
    EXPECT_NEAR(complete.dE, 45.653762, 1e-6);
    EXPECT_EQ(complete.b, 0.0);
}

TEST(CompareColorAccumulator, CandidateWithoutANumberNeverWins)
{
    resetEngine();
    const CompleteColor grey = labColour(50, 0, 0);
    const double nan = std::nan("");
    CompareColor acc;
    EXPECT_FALSE(acc.CompareB(grey, nan, 0, 0, "bad"));
    EXPECT_FALSE(acc.Compare(grey, 50, nan, 0, "bad"));
    EXPECT_EQ(acc.Name, "max color");
    EXPECT_TRUE(acc.Compare(grey, 52, 0, 0, "good"));
    EXPECT_FALSE(acc.Compare(EasyColor(50, 0, 0, "ref"), EasyColor(50, 0, nan, "bad")));
    // A later, worse candidate still loses.
    EXPECT_FALSE(acc.Compare(grey, 60, 0, 0, "worse"));
    EXPECT_EQ(acc.Name, "good");
    EXPECT_DOUBLE_EQ(acc.dE, 1.0);
}

TEST(CompareColorAccumulator, BlackFilter)
{
    const struct {
        const char* name;
        bool rejected;
    } cases[] = {
        {"101002003045067089000", false}, {"101002003045067089005", true}, {"010203045067089040", true},
        {"010203045067089000", false},    {"1010203045067089100", true},   {"1010203045067089000", false},
        {"010203255128007", false},       {"01020304506708900007", false}, {"max color", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareColor::containsBlack(QString(c.name)), c.rejected) << c.name;
}

// The nearest-colour search's three places, fed the squared differences 9, 4, 16, 1.
TEST(CompareColorAccumulator, ThreePlacesUpdateSequence)
{
    resetEngine();
    const CompleteColor grey = labColour(50, 0, 0);
    CompareColor best, second, third;
    // A lightness difference of 2d between greys gives the squared difference d².
    const struct {
        const char* name;
        double L;
    } offers[] = {{"nine", 56}, {"four", 54}, {"sixteen", 58}, {"one", 52}};
    for (const auto& o : offers) {
        if (!third.CompareB(grey, o.L, 0, 0, o.name))
            continue;
        if (second.CompareB(grey, o.L, 0, 0, o.name)) {
            if (best.CompareB(grey, o.L, 0, 0, o.name)) {
                third.CopyFrom(second);
                second.CopyFrom(best);
                best.Compare(grey, o.L, 0, 0, o.name);
            } else {
                third.CopyFrom(second);
                second.Compare(grey, o.L, 0, 0, o.name);
            }
        } else {
            third.Compare(grey, o.L, 0, 0, o.name);
        }
    }
    EXPECT_EQ(best.Name, "one");
    EXPECT_DOUBLE_EQ(best.dE, 1);
    EXPECT_EQ(second.Name, "four");
    EXPECT_DOUBLE_EQ(second.dE, 4);
    EXPECT_EQ(third.Name, "nine");
    EXPECT_DOUBLE_EQ(third.dE, 9);
}

} // namespace
