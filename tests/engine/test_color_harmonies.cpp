// The harmony engine: positions of the three kinds, matching to real colours and
// the published module arrays.
#include "Cie116Reference.h"
#include "EngineTestSupport.h"
#include "HarmonyPlainMatching.h"
#include "engine/ColorHarmonies.h"
#include "engine/CompleteColor.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using namespace ColorHarmonies;

CompleteColor hlcColour(double H, double L, double C)
{
    CompleteColor c;
    c.SetTo("HLC", H, L, C, "input");
    return c;
}

std::vector<double> lightnesses(const HarmonySeries& s)
{
    std::vector<double> v;
    for (const EasyColor& e : s.ideals)
        v.push_back(e.L);
    return v;
}

void expectNear(const std::vector<double>& got, const std::vector<double>& want, double tol)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol) << i;
}

} // namespace

TEST(HarmonySteps, ShiftOntoTheInputAndClamp)
{
    const struct {
        int kind;
        double value, minimum, maximum;
        int count;
        std::vector<double> steps;
        int firstPos;
    } cases[] = {
        {Lightness, 60, 30, 80, 7, {26.6667, 35, 43.3333, 51.6667, 60, 68.3333, 76.6667}, 4},
        {Lightness, 60, 0, 100, 4, {0, 26.6667, 60, 93.3333}, 2},
        {Lightness, 50, 40, 60, 3, {40, 50, 60}, 1},
        // Halfway between two steps: the lower index.
        {Lightness, 45, 40, 60, 3, {45, 55, 65}, 0},
        // Minimum equal to maximum: every step is the input.
        {Lightness, 37, 50, 50, 5, {37, 37, 37, 37, 37}, 0},
        // Minimum above maximum: descending steps.
        {Lightness, 50, 80, 20, 4, {70, 50, 30, 10}, 1},
        {Lightness, 95, 80, 20, 4, {95, 75, 55, 35}, 0},
        {Chroma, 120, 60, 135, 4, {70, 95, 120, 135}, 2},
        {Chroma, 10, 0, 40, 3, {10, 30, 50}, 0},
        // Counts below the contract are raised: one lightness step becomes three.
        {Lightness, 60, 30, 80, 1, {35, 60, 85}, 1},
    };
    for (const auto& c : cases) {
        int firstPos = -1;
        SCOPED_TRACE(testing::Message() << "value " << c.value << " min " << c.minimum << " max " << c.maximum);
        expectNear(seriesSteps(c.kind, c.value, c.minimum, c.maximum, c.count, firstPos), c.steps, 5e-5);
        EXPECT_EQ(firstPos, c.firstPos);
    }
}

TEST(HarmonyPositions, KindsAndCounts)
{
    resetEngine();
    const CompleteColor input = hlcColour(300, 55, 40);

    // Hue 300, six positions: 300, 360, ... 600 give the colours of 300, 0, 60 ... 240.
    const HarmonySeries hue = computeHue(input, 6, nullptr, false);
    ASSERT_EQ(hue.ideals.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const CompleteColor wrapped = hlcColour(std::fmod(300.0 + 60 * i, 360.0), 55, 40);
        // The setter's degree constant (0.0174532925) is a hair short of pi / 180,
        // so a turn beyond 360 lands within a millionth, not exactly.
        EXPECT_NEAR(hue.ideals[size_t(i)].a, wrapped.a, 1e-6) << i;
        EXPECT_NEAR(hue.ideals[size_t(i)].b, wrapped.b, 1e-6) << i;
        EXPECT_EQ(hue.ideals[size_t(i)].L, 55.0);
    }
    EXPECT_EQ(hue.ideals[0].a, input.a);

    // A grey turns with chroma 1; its lightness stays.
    const HarmonySeries grey = computeHue(hlcColour(0, 70, 0), 4, nullptr, false);
    ASSERT_EQ(grey.ideals.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(grey.ideals[i].C(), 1.0, 1e-9);
        EXPECT_NEAR(grey.ideals[i].H(), 90.0 * double(i), 1e-6);
        EXPECT_EQ(grey.ideals[i].L, 70.0);
    }

    // Lightness keeps hue and chroma (also chroma 0); chroma keeps hue and lightness.
    const HarmonySeries light = computeLight(hlcColour(120, 60, 0), 30, 80, 7, nullptr, false);
    expectNear(lightnesses(light), {26.6667, 35, 43.3333, 51.6667, 60, 68.3333, 76.6667}, 5e-5);
    EXPECT_EQ(light.firstPos, 4);
    for (const EasyColor& e : light.ideals)
        EXPECT_EQ(e.C(), 0.0);
    const HarmonySeries chroma = computeChroma(input, 20, 87, 7, nullptr, false);
    EXPECT_NEAR(chroma.ideals[size_t(chroma.firstPos)].C(), 40, 1e-9);
    for (const EasyColor& e : chroma.ideals) {
        EXPECT_EQ(e.L, 55.0);
        EXPECT_NEAR(e.H(), 300, 1e-6);
    }

    // Counts clamped at the entry: no division by zero below the contract.
    EXPECT_EQ(computeHue(input, 0, nullptr, false).ideals.size(), 2u);
    EXPECT_EQ(computeHue(input, 99, nullptr, false).ideals.size(), 20u);
    EXPECT_EQ(computeChroma(input, 20, 87, 1, nullptr, false).ideals.size(), 3u);
    EXPECT_EQ(computeLight(input, 20, 87, 40, nullptr, false).ideals.size(), 15u);
}

TEST(HarmonyMatching, BruteForceOracle)
{
    // For each ideal: among collection colours less than 15 from it in L, the
    // smallest CIE 116 difference with the ideal's chroma as reference; of equal
    // differences the earliest.
    resetEngine();
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> l(0, 100), ab(-80, 80), h(0, 360), c(0, 100);
    for (int round = 0; round < 12; ++round) {
        std::vector<EasyColor> collection;
        for (int i = 0; i < 60 * round; ++i) {
            collection.emplace_back(l(gen), ab(gen), ab(gen), QStringLiteral("Tone %1").arg(i));
            if (i % 9 == 4) // an exact twin later in the collection
                collection.emplace_back(collection.back().L, collection.back().a, collection.back().b,
                                        QStringLiteral("Twin %1").arg(i));
        }
        const CompleteColor input = hlcColour(h(gen), l(gen), c(gen));
        const HarmonySeries series[] = {computeHue(input, 12, &collection, true),
                                        computeLight(input, 10, 90, 15, &collection, true),
                                        computeChroma(input, 0, 135, 15, &collection, true)};
        for (int kind = 0; kind < 3; ++kind) {
            const HarmonySeries& s = series[kind];
            for (size_t j = 0; j < s.ideals.size(); ++j) {
                SCOPED_TRACE(testing::Message() << "round " << round << " kind " << kind << " position " << j);
                const EasyColor& ideal = s.ideals[j];
                double best = Kinds[size_t(kind)].noMatch;
                int found = -1;
                for (size_t i = 0; i < collection.size(); ++i) {
                    const EasyColor& e = collection[i];
                    if (!(std::fabs(e.L - ideal.L) < 15))
                        continue;
                    const double d = cie116(e.L, e.a, e.b, ideal.L, ideal.a, ideal.b, false);
                    if (d < best) {
                        best = d;
                        found = int(i);
                    }
                }
                const EasyColor& real = s.reals[j];
                EXPECT_NEAR(s.deltas[j], best, 1e-9 * std::max(1.0, best));
                if (found < 0) {
                    EXPECT_EQ(real.Name, "[ideal harmony]");
                    EXPECT_EQ(real.L, ideal.L);
                    EXPECT_EQ(real.a, ideal.a);
                } else {
                    EXPECT_EQ(real.Name, collection[size_t(found)].Name);
                    EXPECT_EQ(real.L, collection[size_t(found)].L);
                    EXPECT_EQ(real.b, collection[size_t(found)].b);
                    EXPECT_TRUE(real.YString.isEmpty());
                }
            }
        }
    }
}

TEST(HarmonyMatching, PreparedTargetAgreesWithThePlainLoop)
{
    // The prepared target visits colours by L from the ideal outwards and stops
    // early; the outcome must be the plain loop's bit for bit, ties included.
    resetEngine();
    const CompleteColor input = hlcColour(40, 50, 30);
    const EasyColor ideal = computeLight(input, 50, 50, 3, nullptr, false).ideals[0];
    const double L = ideal.L, a = ideal.a, b = ideal.b;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    auto colours = [](std::initializer_list<std::array<double, 3>> labs) {
        std::vector<EasyColor> v;
        for (const auto& lab : labs)
            v.emplace_back(lab[0], lab[1], lab[2], QStringLiteral("Tone %1").arg(v.size()));
        return v;
    };
    // Random colours on a coarse grid: many equal differences at unequal L.
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> grid(-8, 8);
    std::vector<EasyColor> coarse;
    for (int i = 0; i < 3000; ++i)
        coarse.emplace_back(50 + 5 * grid(gen), 10 * grid(gen), 10 * grid(gen), QStringLiteral("Grid %1").arg(i));
    const struct {
        const char* what;
        std::vector<EasyColor> collection;
    } cases[] = {
        {"equal differences, the later one darker", colours({{L + 3, a, b}, {L - 3, a, b}})},
        {"equal differences, the earlier one darker", colours({{L - 3, a, b}, {L + 3, a, b}})},
        {"twins apart in the collection",
         colours({{L + 1, a, b + 2}, {L - 6, a, b}, {L + 1, a, b + 2}, {L, a + 9, b}})},
        {"the window's edges", colours({{L + 15, a, b}, {L - 15, a, b}, {L + 14.999, a, b}, {L - 14.999, a, b}})},
        {"not a number, infinite", colours({{nan, a, b}, {L, nan, b}, {inf, a, b}, {-inf, a, b}, {L + 9, a, b}})},
        {"nothing within reach", colours({{L + 40, a, b}, {L - 30, a, b}})},
        {"a coarse grid", coarse},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MatchTarget target(&c.collection);
        for (const CompleteColor& in : {input, hlcColour(200, 35, 60), hlcColour(330, 72, 5)}) {
            HarmonySeries want[] = {computeHue(in, 20, nullptr, false), computeLight(in, 0, 100, 15, nullptr, false),
                                    computeChroma(in, 0, 135, 15, nullptr, false),
                                    computeLight(in, 50, 50, 3, nullptr, false)};
            const HarmonySeries got[] = {computeHue(in, 20, target, true), computeLight(in, 0, 100, 15, target, true),
                                         computeChroma(in, 0, 135, 15, target, true),
                                         computeLight(in, 50, 50, 3, &c.collection, true)};
            for (size_t k = 0; k < std::size(want); ++k) {
                plainMatching(want[k], c.collection);
                ASSERT_EQ(got[k].reals.size(), want[k].reals.size());
                for (size_t j = 0; j < want[k].reals.size(); ++j) {
                    SCOPED_TRACE(testing::Message() << "series " << k << " position " << j);
                    EXPECT_EQ(got[k].reals[j].Name, want[k].reals[j].Name);
                    EXPECT_EQ(got[k].reals[j].L, want[k].reals[j].L);
                    EXPECT_EQ(got[k].reals[j].b, want[k].reals[j].b);
                    EXPECT_EQ(got[k].deltas[j], want[k].deltas[j]);
                }
            }
        }
    }
}

TEST(HarmonyMatching, WindowTiesAndMatchingOff)
{
    resetEngine();
    const CompleteColor input = hlcColour(40, 50, 30);
    const HarmonySeries plain = computeLight(input, 50, 50, 3, nullptr, false);
    const EasyColor& ideal = plain.ideals[0];
    // Exactly 15 in L away: not considered. Two at the same difference: the first.
    const std::vector<EasyColor> collection{EasyColor(65, ideal.a, ideal.b, "Edge#3,5#Z"),
                                            EasyColor(54, ideal.a, ideal.b, "First"),
                                            EasyColor(46, ideal.a, ideal.b, "Second")};
    const HarmonySeries matched = computeLight(input, 50, 50, 3, &collection, true);
    EXPECT_EQ(matched.reals[0].Name, "First");
    EXPECT_EQ(matched.deltas[0], 4.0);

    const std::vector<EasyColor> edgeOnly{collection[0]};
    const std::vector<EasyColor> exact{EasyColor(ideal.L, ideal.a, ideal.b, "Exact")};
    const std::vector<EasyColor> none;
    const struct {
        const std::vector<EasyColor>* collection;
        bool match;
        const char* name;
        double delta;
    } cases[] = {{&edgeOnly, true, "[ideal harmony]", 10000},
                 {&exact, true, "Exact", 0},
                 {&exact, false, "[ideal harmony]", 10000},
                 {&none, true, "[ideal harmony]", 10000},
                 {nullptr, true, "[ideal harmony]", 10000}};
    for (const auto& c : cases) {
        const HarmonySeries s = computeLight(input, 50, 50, 3, c.collection, c.match);
        EXPECT_EQ(s.reals[0].Name, c.name);
        EXPECT_EQ(s.deltas[0], c.delta);
    }
    const HarmonySeries hue = computeHue(input, 3, &none, true);
    EXPECT_EQ(hue.deltas, std::vector<double>(3, 100000.0));
}

TEST(HarmonyModule, PublishesByKind)
{
    resetEngine();
    ColorHarmonies::reset();
    const CompleteColor input = hlcColour(200, 60, 25);
    const std::vector<EasyColor> collection{EasyColor(60, -20, -10, "Lagoon")};
    DoReals = {true, false, true};
    GetHueHarmonies(input, 5, &collection);
    GetLightHarmonies(input, 30, 80, 7, &collection);
    GetChromaHarmonies(input, 12, 80, 4, &collection);
    EXPECT_EQ(IdealsH.size(), 5u);
    EXPECT_EQ(RealsH.size(), 5u);
    EXPECT_EQ(deltaEH.size(), 5u);
    EXPECT_EQ(RealsH[0].Name, "Lagoon");
    EXPECT_EQ(IdealsH[0].Name, "[ideal harmony]");
    EXPECT_NE(&IdealsH[0], &RealsH[0]);
    EXPECT_EQ(RealsL[4].Name, "[ideal harmony]"); // matching off for lightness
    EXPECT_EQ(deltaEL[4], 10000.0);
    EXPECT_EQ(lightsFirstPos, 4);
    EXPECT_EQ(IdealsC.size(), 4u);
    EXPECT_NEAR(IdealsC[size_t(chromasFirstPos)].C(), 25.0, 1e-9);
    EXPECT_EQ(&Ideals(Chroma), &IdealsC);
    EXPECT_EQ(&Reals(Lightness), &RealsL);
    EXPECT_EQ(&Deltas(Hue), &deltaEH);

    // A second computation replaces its own kind only.
    GetHueHarmonies(input, 3, nullptr);
    EXPECT_EQ(IdealsH.size(), 3u);
    EXPECT_EQ(IdealsL.size(), 7u);
}

TEST(HarmonyLimits, StartLimitsStayOnTheirScales)
{
    resetEngine();
    const struct {
        int kind;
        CompleteColor input;
        Limits limits;
    } cases[] = {
        {Lightness, hlcColour(10, 60, 20), {30, 60, 80}},
        {Chroma, hlcColour(10, 60, 20), {10, 20, 77}},
        {Chroma, hlcColour(10, 60, 135), {67, 135, 135}},
        // A chroma beyond the scale counts as 135.
        {Chroma, hlcColour(10, 60, 180), {67, 135, 135}},
    };
    for (const auto& c : cases) {
        const Limits l = startLimits(c.kind, c.input);
        EXPECT_EQ(l.minimum, c.limits.minimum) << c.kind << " " << c.input.C;
        EXPECT_EQ(l.middle, c.limits.middle);
        EXPECT_EQ(l.maximum, c.limits.maximum);
        EXPECT_GE(l.maximum, l.middle);
    }
}
