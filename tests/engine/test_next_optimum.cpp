// The optimum mix of the three nearest colours, and the atlas entry codes it reads.
#include "EngineTestSupport.h"
#include "engine/CMYKLookup.h"
#include "engine/NextColors.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace NextColors;

struct Result {
    double L, a, b;
    QString label;
    double lastDelta;
};

// An outcome as a search leaves it; filled false marks an empty rank.
Outcome outcomeOf(const std::array<Result, 3>& results, std::array<bool, 3> filled = {true, true, true})
{
    Outcome o;
    for (size_t k = 0; k < 3; ++k) {
        auto c = std::make_shared<CompleteColor>();
        c->SetTo("Lab", results[k].L, results[k].a, results[k].b, results[k].label);
        c->lastDelta = results[k].lastDelta;
        o.results[k] = c;
    }
    o.filled = filled;
    return o;
}

const Result sentinel{0, 0, 0, "max color", 100000};

class OptimumMix : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEngine();
        fillConversionBook();
    }
    void TearDown() override { CMYKBooks::CMYK2LabBig.clear(); }
};

} // namespace

TEST(NextOptimumWeights, ByHand)
{
    const std::array<bool, 3> all{true, true, true};
    const struct {
        std::array<double, 3> s;
        std::array<bool, 3> used;
        std::array<double, 3> w;
    } cases[] = {
        {{1, 1, 1}, all, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {{0, 0, 2}, all, {0.5, 0.5, 0}},
        {{0, 1, 1}, all, {0.5, 0.25, 0.25}},
        {{1, 2, 3}, all, {5.0 / 12, 4.0 / 12, 3.0 / 12}},
        // Every difference 0: equal weights instead of 0 / 0.
        {{0, 0, 0}, all, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        // Empty ranks take no part; the others share the whole weight.
        {{1, 3, 316}, {true, true, false}, {0.75, 0.25, 0}},
        {{0, 0, 316}, {true, true, false}, {0.5, 0.5, 0}},
        {{2, 316, 316}, {true, false, false}, {1, 0, 0}},
        {{316, 316, 316}, {false, false, false}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto w = optimumWeights(c.s, c.used);
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(w[k], c.w[k], 1e-15) << c.s[0] << " " << c.s[1] << " " << c.s[2] << " k " << k;
    }
}

TEST_F(OptimumMix, RefusedOnlyWhenAllThreeAreLessChromatic)
{
    // Chromas 10, 20 and 30 (or 60) against a source of chroma 50.
    const Result dull{50, 10, 0, "A", 1}, duller{50, 20, 0, "B", 4};
    const struct {
        Result third;
        double sourceA;
        bool possible;
    } cases[] = {{{50, 30, 0, "C", 9}, 50, false}, {{50, 60, 0, "C", 9}, 50, true}, {{50, 50, 0, "C", 9}, 50, true},
                 {{50, 30, 0, "C", 9}, 0, true}};
    for (const auto& c : cases) {
        Outcome o = outcomeOf({dull, duller, c.third});
        TryOptimum(o, c.sourceA, 0, TargetKind::ColorSystem);
        EXPECT_EQ(o.optimumPossible, c.possible) << c.third.a << " " << c.sourceA;
        ASSERT_TRUE(o.optimum);
        if (!c.possible) {
            EXPECT_EQ(o.optimum->L(), 0.0);
            EXPECT_TRUE(o.optimum->ColorLabel.isEmpty());
        } else {
            EXPECT_EQ(o.optimum->ColorLabel, "RGB Optimum");
        }
    }
}

TEST_F(OptimumMix, MixesByTargetKind)
{
    // Colour system: the display RGB of the three, weighted; the labels do not
    // matter, also when they are plain digits.
    {
        Outcome o = outcomeOf({Result{60, 40, 20, "1201", 1}, Result{50, 10, 30, "1202", 1}, Result{30, -20, 5, "1203", 1}});
        const double red = (o.results[0]->Red + o.results[1]->Red + o.results[2]->Red) / 3;
        const double green = (o.results[0]->Green + o.results[1]->Green + o.results[2]->Green) / 3;
        TryOptimum(o, 0, 0, TargetKind::ColorSystem);
        ASSERT_TRUE(o.optimumPossible);
        EXPECT_EQ(o.optimum->ColorLabel, "RGB Optimum");
        EXPECT_EQ(o.optimum->Red, std::round(red));
        EXPECT_EQ(o.optimum->Green, std::round(green));
    }
    // RGB atlas: the code's components, differences 1, 2 and 3.
    {
        Outcome o = outcomeOf({Result{50, 60, 0, "010203255128000", 1}, Result{50, 60, 0, "010204100050010", 4},
                               Result{50, 60, 0, "010205040020030", 9}});
        TryOptimum(o, 0, 0, TargetKind::RGBAtlas);
        EXPECT_EQ(o.optimum->ColorLabel, "RGB Optimum");
        EXPECT_EQ(o.optimum->Red, 150.0);   // 255·5/12 + 100·4/12 + 40·3/12 = 149.58
        EXPECT_EQ(o.optimum->Green, 75.0);  // 128·5/12 + 50·4/12 + 20·3/12 = 75
        EXPECT_EQ(o.optimum->Blue, 11.0);   // 0 + 10·4/12 + 30·3/12 = 10.83
    }
    // CMYK atlas: the percentages, averaged; the La*b* comes from the conversion book.
    {
        Outcome o = outcomeOf({Result{50, 60, 0, "010203010020030000", 1}, Result{50, 60, 0, "1010203020040060010", 1},
                               Result{50, 60, 0, "101002003030060090020", 1}});
        TryOptimum(o, 0, 0, TargetKind::CMYKAtlas);
        EXPECT_EQ(o.optimum->ColorLabel, "CMYK Optimum");
        EXPECT_EQ(o.optimum->Cyan, 20);
        EXPECT_EQ(o.optimum->Magenta, 40);
        EXPECT_EQ(o.optimum->Yellow, 60);
        EXPECT_EQ(o.optimum->Black, 10);
        const int key = ColorEngineSetup::labIndexKey(20, 40, 60, 10);
        EXPECT_EQ(o.optimum->L(), CMYKBooks::CMYK2LabBig[size_t(key)].L);
        EXPECT_FALSE(o.optimum->cmykIsStale());
    }
}

TEST_F(OptimumMix, EmptyRanksAndOddComponents)
{
    // Two colours of one grey and an empty rank: the empty rank does not darken the mix.
    const Result grey{60, 0, 0, "Grey", 4};
    Outcome o = outcomeOf({grey, grey, sentinel}, {true, true, false});
    const double red = o.results[0]->Red;
    TryOptimum(o, 0, 0, TargetKind::ColorSystem);
    ASSERT_TRUE(o.optimumPossible);
    EXPECT_EQ(o.optimum->Red, red);

    // CMYK fields beyond 0..100 (or a sign) are held to 0..100.
    o = outcomeOf({Result{50, 60, 0, "010203150100100-05", 1}, Result{50, 60, 0, "010203150100100-05", 1}, sentinel},
                  {true, true, false});
    TryOptimum(o, 0, 0, TargetKind::CMYKAtlas);
    EXPECT_EQ(o.optimum->Cyan, 100);
    EXPECT_EQ(o.optimum->Black, 0);

    // Nothing found: nothing to mix.
    o = outcomeOf({sentinel, sentinel, sentinel}, {false, false, false});
    TryOptimum(o, 0, 0, TargetKind::RGBAtlas);
    EXPECT_FALSE(o.optimumPossible);
    EXPECT_TRUE(o.optimum->ColorLabel.isEmpty());

    // Three exact matches: equal weights.
    o = outcomeOf({Result{50, 60, 0, "010203030000000", 0}, Result{50, 60, 0, "010203060000000", 0},
                   Result{50, 60, 0, "010203090000000", 0}});
    TryOptimum(o, 60, 0, TargetKind::RGBAtlas);
    EXPECT_TRUE(o.optimumPossible);
    EXPECT_EQ(o.optimum->Red, 60.0);
}

TEST_F(OptimumMix, SearchEndsWithTheMix)
{
    const std::vector<EasyColor> atlas{EasyColor(50, 60, 0, "010203200000000"), EasyColor(52, 60, 0, "010204100000000")};
    CompleteColor source;
    source.SetTo("Lab", 50, 60, 0, "s");
    FindNextColors(source, &atlas, false, TargetKind::RGBAtlas);
    EXPECT_TRUE(optimumPossible);
    EXPECT_EQ(NextOptimum->ColorLabel, "RGB Optimum");
    // Differences 0 and 1 between the two found: 200·1 + 100·0.
    EXPECT_EQ(NextOptimum->Red, 200.0);
}

TEST(AtlasCodes, Layouts)
{
    const struct {
        QString kind, code, info, position;
        std::array<int, 5> values;
    } cases[] = {
        {"CMYK", "010203045067089000", "CMYK (045  067  089  000)", "Atlas: Se01  Ze02  Sp03  ", {45, 67, 89, 0, 0}},
        {"CMYK", "1010203045067089000", "CMYK (045  067  089  000)", "Atlas: Se101  Ze02  Sp03  ", {45, 67, 89, 0, 0}},
        {"CMYK", "101002003045067089000", "CMYK (045  067  089  000)", "Atlas: Se101  Ze002  Sp003  ",
         {45, 67, 89, 0, 0}},
        {"RGB", "010203255128000", "RGB (255  128  000)", "Atlas: Se01  Ze02  Sp03  ", {255, 128, 0, -1, 0}},
        {"CMYK", "01020304506708900099", "", "Atlas: ", {0, 0, 0, 0, 0}},
        {"CMYK", "010203255128000", "", "Atlas: ", {255, 128, 0, -1, 0}},
        {"Lab", "010203045067089000", "", "Atlas: ", {45, 67, 89, 0, 0}},
        // Short codes: only the characters that exist.
        {"RGB", "max color", "RGB (lor    )", "Atlas: Sema  Zex   Spco  ", {0, 0, 0, -1, 0}},
        {"RGB", "", "RGB (    )", "Atlas: Se  Ze  Sp  ", {0, 0, 0, -1, 0}},
        {"RGB", "01020325", "RGB (25    )", "Atlas: Se01  Ze02  Sp03  ", {25, 0, 0, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const AtlasInfo info = BuildAtlasPosition(c.kind, c.code);
        EXPECT_EQ(info.ColorInfo, c.info);
        EXPECT_EQ(info.ColorPosition, c.position);
        EXPECT_EQ(info.ColorData, c.code);
        EXPECT_EQ(info.ColorType, c.kind);
        EXPECT_EQ(GetAtlasValues(c.code), c.values);
    }
}

TEST(AtlasCodes, RoundTripFromRandomFields)
{
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> page(0, 999), small(0, 99), comp(0, 255), pct(0, 100);
    const auto f = [](int v, int width) { return QString::number(v).rightJustified(width, u'0'); };
    for (int i = 0; i < 200; ++i) {
        const int p = page(gen), r = small(gen), c = small(gen);
        const std::array<int, 4> v{pct(gen), pct(gen), pct(gen), pct(gen)};
        const QString tail = f(v[0], 3) + f(v[1], 3) + f(v[2], 3) + f(v[3], 3);
        const QString codes[] = {f(p % 100, 2) + f(r, 2) + f(c, 2) + tail, f(p, 3) + f(r, 2) + f(c, 2) + tail,
                                 f(p, 3) + f(r, 3) + f(c, 3) + tail};
        const QString pages[] = {f(p % 100, 2), f(p, 3), f(p, 3)};
        const QString rows[] = {f(r, 2), f(r, 2), f(r, 3)};
        const QString cols[] = {f(c, 2), f(c, 2), f(c, 3)};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(GetAtlasValues(codes[k]), (std::array<int, 5>{v[0], v[1], v[2], v[3], 0}));
            EXPECT_EQ(atlasBlack(codes[k]), v[3]);
            EXPECT_EQ(BuildAtlasPosition("CMYK", codes[k]).ColorPosition,
                      "Atlas: Se" + pages[k] + "  Ze" + rows[k] + "  Sp" + cols[k] + "  ");
        }
        const std::array<int, 3> rgb{comp(gen), comp(gen), comp(gen)};
        const QString code = f(p % 100, 2) + f(r, 2) + f(c, 2) + f(rgb[0], 3) + f(rgb[1], 3) + f(rgb[2], 3);
        EXPECT_EQ(GetAtlasValues(code), (std::array<int, 5>{rgb[0], rgb[1], rgb[2], -1, 0}));
        EXPECT_EQ(atlasBlack(code), 0);
    }
}

TEST(AtlasCodes, IsNumeric)
{
    for (const char* yes : {"000", "", "010203255128000"})
        EXPECT_TRUE(IsNumeric(QString(yes))) << yes;
    for (const char* no : {"max color", "12 3", "12a", "-12", "1.5"})
        EXPECT_FALSE(IsNumeric(QString(no))) << no;
    EXPECT_FALSE(IsNumeric(QString::fromUtf8("١٢")));
}
