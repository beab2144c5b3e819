// The nearest-colour search: ranks, the no-black filter, grades and the
// published module state.
#include "Cie116Reference.h"
#include "EngineTestSupport.h"
#include "NearestPlainReading.h"
#include "engine/CompareColor.h"
#include "engine/NextColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using namespace NextColors;

CompleteColor labColour(double L, double a, double b)
{
    CompleteColor c;
    c.SetTo("Lab", L, a, b, "source");
    return c;
}

// Search and publish, as the result panel does.
void searchFor(const CompleteColor& source, const std::vector<EasyColor>* target, bool withoutBlack,
               TargetKind kind = TargetKind::ColorSystem)
{
    FindNextColors(source, target, withoutBlack, kind);
}

// A CMYK atlas code of the given length whose black field holds `black`.
QString cmykCode(int length, int index, int black)
{
    QString code = QString::number(index).rightJustified(length - 3, u'0');
    return code + QString::number(black).rightJustified(3, u'0');
}

std::vector<EasyColor> randomTarget(std::mt19937& gen, int n, TargetKind kind, bool coarse)
{
    std::uniform_real_distribution<double> l(0, 100), ab(-90, 90);
    std::uniform_int_distribution<int> pick(0, 5), black(0, 3);
    const int lengths[] = {15, 18, 19, 20, 21, 18};
    std::vector<EasyColor> target;
    for (int i = 0; i < n; ++i) {
        double L = l(gen), a = ab(gen), b = ab(gen);
        if (coarse) { // few distinct values: many equal differences
            L = std::round(L / 25) * 25;
            a = std::round(a / 30) * 30;
            b = std::round(b / 30) * 30;
        }
        const QString name = kind == TargetKind::CMYKAtlas ? cmykCode(lengths[pick(gen)], i, black(gen) ? 0 : 5)
                                                            : QStringLiteral("Tone %1").arg(i);
        target.emplace_back(L, a, b, name);
        if (!coarse && i % 17 == 5) // an exact duplicate under another name
            target.emplace_back(L, a, b, name + "d");
    }
    return target;
}

} // namespace

TEST(NextColorsSearch, SameAsThePlainReadingOnRandomData)
{
    resetEngine();
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> l(0, 100), ab(-90, 90);
    const TargetKind kinds[] = {TargetKind::ColorSystem, TargetKind::RGBAtlas, TargetKind::CMYKAtlas};
    for (int round = 0; round < 60; ++round) {
        const TargetKind kind = kinds[round % 3];
        const bool coarse = round % 2;
        const auto target = randomTarget(gen, (round * 37) % 400, kind, coarse);
        const SearchTarget prepared(&target, kind);
        for (bool noBlack : {false, true}) {
            CompleteColor source = labColour(l(gen), ab(gen), ab(gen));
            if (coarse)
                source = labColour(50, 30, -30);
            const auto expected = plainReading(source, target, noBlack && kind == TargetKind::CMYKAtlas);
            FindNextColors(source, prepared, noBlack);
            for (size_t k = 0; k < 3; ++k) {
                SCOPED_TRACE(testing::Message() << "round " << round << " rank " << k);
                const CompleteColor& r = *NextResults[k];
                EXPECT_EQ(r.ColorLabel, expected[k].Name);
                EXPECT_EQ(r.L(), expected[k].L);
                EXPECT_EQ(r.a, expected[k].a);
                EXPECT_EQ(r.b, expected[k].b);
                EXPECT_EQ(r.lastDelta, expected[k].dE);
            }
        }
    }
}

TEST(NextColorsSearch, BruteForceOracle)
{
    // Every difference by CIE 116 through the hue angles, sorted ascending with the
    // later entry first on equal differences, the first three taken.
    resetEngine();
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> l(0, 100), ab(-90, 90);
    for (int round = 0; round < 40; ++round) {
        const TargetKind kind = round % 2 ? TargetKind::CMYKAtlas : TargetKind::ColorSystem;
        const auto target = randomTarget(gen, round * 13, kind, false);
        const bool noBlack = round % 4 == 1;
        const CompleteColor source = labColour(l(gen), ab(gen), ab(gen));

        std::vector<std::pair<double, int>> all;
        for (size_t i = 0; i < target.size(); ++i) {
            const EasyColor& e = target[i];
            if (noBlack && CompareColor::containsBlack(e.Name))
                continue;
            all.push_back({cie116(source.L(), source.a, source.b, e.L, e.a, e.b, true), int(i)});
        }
        std::sort(all.begin(), all.end(), [](auto x, auto y) { return x.first != y.first ? x.first < y.first : x.second > y.second; });

        const SearchTarget prepared(&target, kind);
        const Ranks ranks = findNearest(source, prepared, noBlack);
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "round " << round << " rank " << k);
            if (k < all.size()) {
                EXPECT_EQ(ranks[k].index, all[k].second);
                EXPECT_NEAR(ranks[k].dE, all[k].first, 1e-9 * std::max(1.0, all[k].first));
            } else {
                EXPECT_EQ(ranks[k].index, -1);
                EXPECT_EQ(ranks[k].dE, sentinelDelta);
            }
        }
    }
}

TEST(NextColorsSearch, PublishedPairAndSmallTargets)
{
    resetEngine();
    // A published CIE94 textile pair: 88.3355530.
    const std::vector<EasyColor> one{EasyColor(100, 426.67945353, 72.39590835, "Far")};
    searchFor(labColour(100, 21.57210357, 272.22819350), &one, false);
    EXPECT_NEAR(std::sqrt(NextResults[0]->lastDelta), 88.3355530, 5e-7);
    EXPECT_EQ(NextResults[0]->ColorLabel, "Far");
    EXPECT_EQ(NextResults[1]->ColorLabel, "max color");

    const CompleteColor source = labColour(50, 20, 10);
    const std::vector<EasyColor> empty;
    const std::vector<EasyColor> exactAndOne{EasyColor(50, 20, 10, "Same#12,5#Z1"), EasyColor(60, 0, 0, "Grey")};
    const std::vector<EasyColor> ties{EasyColor(52, 20, 10, "Upper"), EasyColor(48, 20, 10, "Lower"),
                                      EasyColor(70, 20, 10, "Far")};
    struct Case {
        const std::vector<EasyColor>* target;
        const char* names[3];
        const char* bestGrade;
    } cases[] = {
        {nullptr, {"max color", "max color", "max color"}, "-"},
        {&empty, {"max color", "max color", "max color"}, "-"},
        {&exactAndOne, {"Same", "Grey", "max color"}, "***+++"},
        // Equal differences: the later entry ranks above the earlier.
        {&ties, {"Lower", "Upper", "Far"}, "***+"},
    };
    for (const Case& c : cases) {
        searchFor(source, c.target, false);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(NextResults[k]->ColorLabel, c.names[k]) << k;
            if (QString(c.names[k]) == "max color") {
                EXPECT_EQ(NextResults[k]->L(), 0.0);
                EXPECT_EQ(NextResults[k]->a, 0.0);
                EXPECT_EQ(NextResults[k]->lastDelta, 100000.0);
                EXPECT_FALSE(LastOutcome.filled[k]);
            }
        }
        EXPECT_EQ(GetQuality(std::sqrt(NextResults[0]->lastDelta)), c.bestGrade);
    }
    // The label alone: the light reflectance value and Zelvo texts stay empty.
    searchFor(source, &exactAndOne, false);
    EXPECT_EQ(NextResults[0]->lastDelta, 0.0);
    EXPECT_TRUE(NextResults[0]->YString.isEmpty());
    EXPECT_TRUE(NextResults[0]->ZelvoString.isEmpty());

    // A difference that is not a number is never taken.
    const std::vector<EasyColor> damaged{EasyColor(std::nan(""), 0, 0, "Broken"), EasyColor(55, 20, 10, "Fine")};
    searchFor(source, &damaged, false);
    EXPECT_EQ(NextResults[0]->ColorLabel, "Fine");
    EXPECT_EQ(NextResults[1]->ColorLabel, "max color");
}

// The search walks the collection in order of lightness and stops early; it
// must give exactly the three entries (and ties) of the full scan in
// collection order.
void expectSameAsFullScan(const CompleteColor& source, const std::vector<EasyColor>& target, TargetKind kind,
                          bool noBlack, const std::string& what)
{
    const auto expected = plainReading(source, target, noBlack && kind == TargetKind::CMYKAtlas);
    const SearchTarget prepared(&target, kind);
    const Ranks ranks = findNearest(source, prepared, noBlack);
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << what << " rank " << k);
        const QString name = ranks[k].index >= 0 ? target[size_t(ranks[k].index)].Name : sentinelName();
        EXPECT_EQ(name, expected[k].Name);
        EXPECT_EQ(ranks[k].dE, expected[k].dE);
        EXPECT_EQ(ranks[k].L, expected[k].L);
        EXPECT_EQ(ranks[k].a, expected[k].a);
        EXPECT_EQ(ranks[k].b, expected[k].b);
    }
}

TEST(NextColorsSearch, WalkByLightnessGivesTheFullScansAnswers)
{
    resetEngine();
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    std::vector<EasyColor> copies; // one colour ten times: the last three win
    for (int i = 0; i < 10; ++i)
        copies.emplace_back(50, 10, 10, QStringLiteral("Copy %1").arg(i));
    std::vector<EasyColor> sameL; // every entry at the source's lightness
    for (int i = 0; i < 12; ++i)
        sameL.emplace_back(50, 3 * (i % 4), -2 * (i % 3), QStringLiteral("Flat %1").arg(i));
    const std::vector<EasyColor> spread{
        EasyColor(0, 0, 0, "Black"),    EasyColor(100, 0, 0, "White"), EasyColor(10, 40, -30, "Deep"),
        EasyColor(95, -5, 60, "Light"), EasyColor(50, 0, 0, "Grey"),   EasyColor(-20, 0, 0, "Below"),
        EasyColor(130, 0, 0, "Above"),  EasyColor(1000, 0, 0, "Far"),  EasyColor(-900, 0, 0, "Far below")};
    // Equal differences on both sides of the source's lightness and far
    // apart in the collection, one pair with the later entry below.
    const std::vector<EasyColor> mirrored{
        EasyColor(54, 10, 0, "Up early"),    EasyColor(80, 0, 0, "Filler"),      EasyColor(46, 10, 0, "Down late"),
        EasyColor(44, 10, 0, "Down early"),  EasyColor(56, 10, 0, "Up late"),    EasyColor(50, 30, 0, "Sideways"),
        EasyColor(56, 10, 0, "Up latest")};
    const std::vector<EasyColor> damaged{
        EasyColor(nan, 0, 0, "No L"),   EasyColor(50, nan, 0, "No a"), EasyColor(inf, 0, 0, "Top"),
        EasyColor(-inf, 0, 0, "Bottom"), EasyColor(48, 1, 1, "Fine"), EasyColor(nan, nan, nan, "Nothing")};
    std::vector<EasyColor> atlasTies; // equal colours with and without black
    for (int i = 0; i < 8; ++i)
        atlasTies.emplace_back(50 + (i % 2 ? 2 : -2), 0, 0, cmykCode(18, i, i % 3 ? 0 : 10));
    const std::vector<EasyColor> two{EasyColor(70, 0, 0, "One"), EasyColor(30, 0, 0, "Two")};
    const std::vector<EasyColor> none;

    const struct {
        const char* name;
        const std::vector<EasyColor>* target;
        TargetKind kind;
    } collections[] = {
        {"copies", &copies, TargetKind::ColorSystem},     {"same lightness", &sameL, TargetKind::ColorSystem},
        {"spread", &spread, TargetKind::ColorSystem},     {"mirrored", &mirrored, TargetKind::ColorSystem},
        {"damaged", &damaged, TargetKind::ColorSystem},   {"atlas ties", &atlasTies, TargetKind::CMYKAtlas},
        {"two", &two, TargetKind::ColorSystem},           {"none", &none, TargetKind::ColorSystem},
    };
    const double sources[][3] = {{50, 10, 10}, {50, 10, 0}, {0, 0, 0},     {100, 0, 0}, {-50, 0, 0},
                                 {160, 5, 5},  {48, 1, 1},  {nan, 0, 0},   {50, nan, 0}, {inf, 0, 0}};
    for (const auto& c : collections)
        for (const auto& s : sources)
            for (bool noBlack : {false, true})
                expectSameAsFullScan(labColour(s[0], s[1], s[2]), *c.target, c.kind, noBlack,
                                     std::string(c.name) + " from L " + std::to_string(s[0]) + " a "
                                         + std::to_string(s[1]) + (noBlack ? " no black" : ""));
}

TEST(NextColorsSearch, WalkByLightnessOnLargeRandomCollections)
{
    resetEngine();
    std::mt19937 gen(23);
    std::uniform_real_distribution<double> l(-10, 110), ab(-90, 90);
    std::uniform_int_distribution<int> size(1000, 6000), black(0, 3);
    for (int round = 0; round < 12; ++round) {
        // Lightness on a coarse grid in half of the rounds: long runs of equal
        // lightness and many equal differences.
        const bool coarse = round % 2;
        const TargetKind kind = round % 3 ? TargetKind::ColorSystem : TargetKind::CMYKAtlas;
        std::vector<EasyColor> target;
        const int n = size(gen);
        for (int i = 0; i < n; ++i) {
            double L = l(gen), a = ab(gen), b = ab(gen);
            if (coarse) {
                L = std::round(L / 5) * 5;
                a = std::round(a / 20) * 20;
                b = std::round(b / 20) * 20;
            }
            target.emplace_back(L, a, b,
                                kind == TargetKind::CMYKAtlas ? cmykCode(21, i, black(gen) ? 0 : 20)
                                                              : QStringLiteral("Tone %1").arg(i));
        }
        for (int q = 0; q < 8; ++q) {
            const CompleteColor source = coarse && q % 2 ? labColour(std::round(l(gen) / 5) * 5, 20, -20)
                                                         : labColour(l(gen), ab(gen), ab(gen));
            expectSameAsFullScan(source, target, kind, q % 4 == 3,
                                 "round " + std::to_string(round) + " query " + std::to_string(q));
        }
    }
}

TEST(NextColorsSearch, NoBlackFilterOnlyForCMYKAtlases)
{
    resetEngine();
    const CompleteColor source = labColour(50, 0, 0);
    const struct {
        QString name;
        TargetKind kind;
        bool keptWithFilter;
    } cases[] = {
        {cmykCode(15, 1, 5), TargetKind::CMYKAtlas, true},
        {cmykCode(18, 1, 5), TargetKind::CMYKAtlas, false},
        {cmykCode(18, 1, 0), TargetKind::CMYKAtlas, true},
        {cmykCode(19, 1, 7), TargetKind::CMYKAtlas, false},
        {cmykCode(20, 1, 9), TargetKind::CMYKAtlas, true},
        {cmykCode(21, 1, 11), TargetKind::CMYKAtlas, false},
        {cmykCode(21, 1, 0), TargetKind::CMYKAtlas, true},
        {QStringLiteral("010203045067089xyz"), TargetKind::CMYKAtlas, true},
        // A colour-system name of an atlas code's length is never filtered.
        {QStringLiteral("Evening tone no 12"), TargetKind::ColorSystem, true},
        {cmykCode(18, 1, 5), TargetKind::ColorSystem, true},
        {cmykCode(15, 1, 5), TargetKind::RGBAtlas, true},
    };
    for (const auto& c : cases) {
        const std::vector<EasyColor> target{EasyColor(50, 1, 1, c.name)};
        for (bool filter : {false, true}) {
            searchFor(source, &target, filter, c.kind);
            const bool kept = NextResults[0]->ColorLabel == c.name;
            EXPECT_EQ(kept, filter ? c.keptWithFilter : true) << c.name.toStdString() << " filter " << filter;
        }
    }
}

TEST(NextColorsGrades, BoundsBelongToTheBetterGrade)
{
    const std::pair<double, const char*> cases[] = {
        {0, "***+++"},     {0.1, "***+++"}, {0.1000001, "***++"}, {0.5, "***++"}, {0.5000001, "***+"},
        {1, "***+"},       {1.0000001, "***"}, {2, "***"},        {2.0000001, "**"}, {5, "**"},
        {5.0000001, "*"},  {10, "*"},       {10.0000001, "-"},    {316.2, "-"},     {std::nan(""), "-"},
    };
    for (auto [d, grade] : cases)
        EXPECT_EQ(GetQuality(d), grade) << d;
    // The table is ordered from best to worst.
    for (size_t i = 1; i < Grades.size(); ++i)
        EXPECT_LT(Grades[i - 1].upTo, Grades[i].upTo);
}

TEST(NextColorsGrades, HueDifferenceTakesTheShorterWay)
{
    const struct {
        double result, source, expected;
    } cases[] = {{1, 359, 2}, {359, 1, -2}, {10, 5, 5}, {190, 10, 180}, {10, 190, 180}, {0, 0, 0}, {359.5, 0.25, -0.75}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(hueDifference(c.result, c.source), c.expected) << c.result << " " << c.source;
}

TEST(NextColorsState, EachSearchReplacesTheResults)
{
    resetEngine();
    NextColors::reset();
    EXPECT_FALSE(NextResults[0]);
    EXPECT_FALSE(NextOptimum);
    EXPECT_FALSE(optimumPossible);

    const std::vector<EasyColor> first{EasyColor(40, 30, 30, "Ochre")};
    const std::vector<EasyColor> second{EasyColor(70, -20, 5, "Sage")};
    searchFor(labColour(40, 30, 30), &first, false);
    const std::shared_ptr<const CompleteColor> kept = NextResults[0];
    const std::shared_ptr<const CompleteColor> keptOptimum = NextOptimum;
    ASSERT_TRUE(kept && keptOptimum);
    searchFor(labColour(70, -20, 5), &second, false);
    EXPECT_NE(NextResults[0], kept);
    EXPECT_NE(NextOptimum, keptOptimum);
    EXPECT_EQ(kept->ColorLabel, "Ochre");
    EXPECT_EQ(kept->L(), 40.0);
    EXPECT_EQ(NextResults[0]->ColorLabel, "Sage");
    EXPECT_EQ(LastOutcome.results[0], NextResults[0]);
}
