// EasyColor: name fields, lazy screen colour, cached hue and chroma.
#include "EngineTestSupport.h"
#include "engine/CompleteColor.h"
#include "engine/EasyColor.h"

#include <gtest/gtest.h>

namespace {

class EasyColorTest : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }
};

ColorValue rgb(int r, int g, int b)
{
    return ColorValues::make(r, g, b);
}

} // namespace

TEST_F(EasyColorTest, NameFieldSplit)
{
    struct Case {
        const char *field, *name, *y, *zelvo;
    };
    const Case cases[] = {{"A12", "A12", "", ""},
                          {"A12#45,5#", "A12", "45,5", ""},
                          {"A12#45,5#Zelvo 1", "A12", "45,5", "Zelvo 1"},
                          {"A#1#2#3", "A", "1", "2"},
                          {"#7#", "", "7", ""},
                          {"", "", "", ""},
                          {"B#9", "B", "9", ""}};
    for (const Case& k : cases) {
        const EasyColor e(50, 1, 2, QString::fromUtf8(k.field));
        EXPECT_EQ(e.Name.toStdString(), k.name) << k.field;
        EXPECT_EQ(e.YString.toStdString(), k.y) << k.field;
        EXPECT_EQ(e.ZelvoString.toStdString(), k.zelvo) << k.field;
    }
}

TEST_F(EasyColorTest, HueAndChromaCachedOnFirstRead)
{
    struct Case {
        double a, b, H, C;
    };
    const Case cases[] = {{0, 0, 0, 0}, {0, -5, 270, 5}, {0, 5, 90, 5}, {-1, 0, 180, 1}, {3, 0, 0, 3}, {1, -1, 315, std::sqrt(2.0)}};
    for (const Case& k : cases) {
        EasyColor e(50, k.a, k.b, "x");
        EXPECT_NEAR(e.H(), k.H, 1e-12) << k.a << " " << k.b;
        EXPECT_NEAR(e.C(), k.C, 1e-12);
        e.setH(123);
        e.setC(123);
        e.a = 40; // the caches rest on the values at the first read
        EXPECT_NEAR(e.H(), k.H, 1e-12);
        EXPECT_NEAR(e.C(), k.C, 1e-12);
    }
}

TEST_F(EasyColorTest, WorkedScreenColoursAndClamping)
{
    struct Case {
        double L, a, b;
        ColorValue want;
    };
    const Case cases[] = {{100, 0, 0, rgb(255, 255, 255)}, {50, 0, 0, rgb(119, 119, 119)}, {0, 0, 0, rgb(0, 0, 0)},
                          {50, 20, -30, rgb(133, 108, 171)}};
    for (const Case& k : cases) {
        const EasyColor e(k.L, k.a, k.b, "");
        EXPECT_EQ(e.RGBColor(), k.want) << k.L << " " << k.a << " " << k.b;
        EXPECT_EQ(e.Red, ColorValues::red(k.want));
        EXPECT_EQ(e.Blue, ColorValues::blue(k.want));
    }
    for (const char* profile : {"-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10", "2.2;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;10"}) {
        useWorkingSpace(profile);
        for (const auto& lab : {std::array<double, 3>{50, 120, -120}, {90, -128, 128}, {10, 100, 100}}) {
            const EasyColor e(lab[0], lab[1], lab[2], "");
            e.RGBColor();
            for (int v : {e.Red, e.Green, e.Blue}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 255);
            }
        }
    }
}

TEST_F(EasyColorTest, AgreesWithCompleteColorUnderEveryWorkingSpace)
{
    const char* profiles[] = {"-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10",
                              "1.8;0.3457;0.3585;0.64;0.33;0.21;0.71;0.15;0.06;10",
                              "2.4;0.2848;0.2932;0.7347;0.2653;0.2738;0.7174;0.1666;0.0089;2"};
    for (const char* p : profiles) {
        useWorkingSpace(p);
        for (const auto& lab : {std::array<double, 3>{50, 20, -30}, {75, -10, 40}, {20, 5, 5}}) {
            CompleteColor c;
            c.SetTo("Lab", lab[0], lab[1], lab[2], "");
            const EasyColor e(lab[0], lab[1], lab[2], "");
            EXPECT_EQ(e.RGBColor(), c.GetRGBColor()) << p;
        }
    }
    // A profile text changed without a new calibration (a cancelled set-up) does
    // not split the two records.
    useWorkingSpace(profiles[0]);
    RGBSpaceConstants::crtProfile = profiles[1];
    CompleteColor c;
    c.SetTo("Lab", 50, 20, -30, "");
    EXPECT_EQ(EasyColor(50, 20, -30, "").RGBColor(), c.GetRGBColor());
}

TEST_F(EasyColorTest, ScreenColourKeptAcrossWorkingSpaceChange)
{
    const EasyColor early(50, 20, -30, "");
    const ColorValue first = early.RGBColor();
    useWorkingSpace("1.8;0.3457;0.3585;0.64;0.33;0.21;0.71;0.15;0.06;10");
    EXPECT_EQ(early.RGBColor(), first);
    const EasyColor late(50, 20, -30, "");
    EXPECT_NE(late.RGBColor(), first);
}

TEST_F(EasyColorTest, FromCompleteColorTakesNamesNotCMYK)
{
    CompleteColor c;
    c.SetTo("Lab", 60, -5, 7, "Lbl#33,1#Zv");
    c.Cyan = 40;
    const EasyColor e(c);
    EXPECT_EQ(e.L, 60);
    EXPECT_EQ(e.a, -5);
    EXPECT_EQ(e.b, 7);
    EXPECT_EQ(e.Name, QStringLiteral("Lbl"));
    EXPECT_EQ(e.YString, QStringLiteral("33,1"));
    EXPECT_EQ(e.ZelvoString, QStringLiteral("Zv"));
    EXPECT_EQ(e.Cyan, 0);
    EXPECT_EQ(e.deltaL, 0);
}
