// The RGB set-up window's profile editing without the window: presets, gamma
// rounding, the profile texts, the refusal of unusable choices and the
// snapshot that "Abbruch" restores.
#include "common/QtPrinters.h"
#include "engine/ColorEngineSetup.h"
#include "engine/NumberFormat.h"
#include "engine/RGBSpaceConstants.h"
#include "tools/rgbsetup/RGBSetupProfile.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace RGBSetupProfile;

namespace {

// Each test starts and ends with number texts in the C locale, observer 0, a freshly built default
// profile and a calibration recomputed from it, because the preset and text functions read the
// observer and the display locale as shared globals.
class ProfileModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        NumberFormat::setDisplayLocale(QLocale::c());
        RGBSpaceConstants::Observer = 0;
        RGBSpaceConstants::BuildDefaultProfile(true);
        ColorEngineSetup::SetCalibrationCore();
    }
    // Repeating SetUp here puts back the locale, observer, profile texts and calibration that a
    // test changed, so nothing leaks into the next test.
    void TearDown() override { SetUp(); }
};

// Fields go in the Choice's own order: sRGB flag, gamma, white x and y, six primaries as red x, y,
// green x, y, blue x, y, observer in degrees, then the white and primaries popup indexes.
Choice choice(bool srgb, double gamma, std::array<double, 2> white, std::array<double, 6> primaries, int observer,
              int whiteIndex, int primariesIndex)
{
    return {srgb, gamma, white, primaries, observer, whiteIndex, primariesIndex};
}

// The HDV primaries, equal to preset 4 and to the primaries of the default profile.
constexpr std::array<double, 6> kHdv = {0.64, 0.33, 0.3, 0.6, 0.15, 0.06};

} // namespace

TEST_F(ProfileModel, PresetsForBothObserversAndFieldMask)
{
    // White points as the fields show them, for the 2- and the 10-degree observer.
    const char* whites[5][4] = {{"0.34570", "0.35850", "0.34770", "0.35950"},
                                {"0.33240", "0.34740", "0.33410", "0.34880"},
                                {"0.31270", "0.32900", "0.31380", "0.33100"},
                                {"0.29900", "0.31490", "0.29970", "0.31740"},
                                {"0.28480", "0.29320", "0.28480", "0.29320"}};
    // whitePreset reads the global observer, so one index gives different coordinates at 2 and 10
    // degrees; columns 0 and 1 of the table hold the 2-degree pair, columns 2 and 3 the 10-degree
    // pair.
    for (int obs : {2, 10}) {
        RGBSpaceConstants::Observer = obs;
        for (int i = 0; i < 5; ++i) {
            const auto w = whitePreset(i);
            EXPECT_EQ(chromaticityText(w[0]), whites[i][obs == 2 ? 0 : 2]) << i << " " << obs;
            EXPECT_EQ(chromaticityText(w[1]), whites[i][obs == 2 ? 1 : 3]) << i << " " << obs;
        }
        // The user's entry and any negative index give a zero white instead of a preset.
        EXPECT_EQ(whitePreset(kUserWhite), (std::array<double, 2>{0, 0}));
        EXPECT_EQ(whitePreset(-1), (std::array<double, 2>{0, 0}));
    }
    EXPECT_EQ(primariesPreset(0), (std::array<double, 6>{0.7347, 0.2653, 0.1152, 0.8264, 0.1566, 0.0177}));
    EXPECT_EQ(primariesPreset(4), kHdv);
    EXPECT_EQ(primariesPreset(8), (std::array<double, 6>{0.625, 0.34, 0.28, 0.595, 0.155, 0.07}));
    EXPECT_EQ(primariesPreset(kUserPrimaries), (std::array<double, 6>{}));
    // The mask keeps five decimals and a leading zero, with the user's separator.
    NumberFormat::setDisplayLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(chromaticityText(0.0177), "0,01770");
    EXPECT_EQ(chromaticityText(0), "0,00000");
    EXPECT_EQ(chromaticityText(1), "1,00000");
}

TEST_F(ProfileModel, GammaRoundsToTheNearestSliderStep)
{
    // Slider steps are hundredths of gamma, rounded to the nearest: 1.006 is 100.6 and gives 101,
    // 2.994 is 299.4 and gives 299; 1.15 and 2.29 have no exact binary form and must still land on
    // 115 and 229; -1 maps to -100 and 0 to 0 with no clamping.
    const std::pair<double, int> cases[] = {{1.15, 115}, {2.3, 230}, {0.75, 75}, {3.0, 300}, {2.2, 220},
                                            {1.8, 180},  {2.29, 229}, {1.006, 101}, {2.994, 299}, {-1, -100}, {0, 0}};
    for (const auto& [gamma, slider] : cases)
        EXPECT_EQ(sliderValueOf(gamma), slider) << gamma;
}

TEST_F(ProfileModel, TextsOfAChoiceInTheDataForm)
{
    // Gamma 1.80, D50 at 2 degrees, the second primaries preset.
    const Texts t = textsOf(choice(false, 1.8, {0.3457, 0.3585}, {0.64, 0.33, 0.21, 0.71, 0.15, 0.06}, 2, 0, 1));
    // The profile text holds gamma, white x and y, the six primaries and the observer, joined by
    // semicolons; the index text holds the gamma marker (0 without the curve), the white index and
    // the primaries index.
    EXPECT_EQ(t.profile, "1.8;0.3457;0.3585;0.64;0.33;0.21;0.71;0.15;0.06;2");
    EXPECT_EQ(t.indexes, "0;0;1");
    // The sRGB curve writes -1 whatever the gamma; the default working space.
    const Texts d = textsOf(choice(true, 2.5, {0.3138, 0.331}, kHdv, 10, 2, 4));
    // With the curve on, the 2.5 is dropped, so this choice yields exactly the default profile in
    // force after SetUp, and the marker becomes -1.
    EXPECT_EQ(d.profile, RGBSpaceConstants::crtProfile);
    EXPECT_EQ(d.indexes, "-1;2;4");
    // Small numbers stay in plain decimals.
    EXPECT_EQ(textsOf(choice(false, 1.15, {0.3, 0.00001}, kHdv, 10, 5, 9)).profile,
              "1.15;0.3;0.00001;0.64;0.33;0.3;0.6;0.15;0.06;10");
}

TEST_F(ProfileModel, ChoiceReadBackFromTextsWithDamagedFieldsAndIndexes)
{
    const Choice c = choice(false, 2.3, {0.31, 0.32}, {0.7, 0.29, 0.2, 0.7, 0.1, 0.05}, 2, 5, 9);
    // A round trip through the texts gives back an equal Choice, user indexes 5 and 9 included.
    EXPECT_EQ(choiceOf(textsOf(c)), c);
    EXPECT_EQ(choiceOf(textsOf(choice(true, 0, {0.3138, 0.331}, kHdv, 10, 2, 4))).srgbCurve, true);

    struct Case {
        const char* profile;
        const char* indexes;
        Choice want;
    };
    // Index 7 is held at 5 for the white and 12 at 9 for the primaries, the user entries; negative
    // indexes go to 0. In the third case the marker 0 leaves the curve off although the gamma
    // field is -1, so the curve follows the marker and not the gamma.
    const Case cases[] = {
        // Indexes outside the popups are held inside them.
        {"1.8;0.3;0.3;0.64;0.33;0.3;0.6;0.15;0.06;2", "0;7;12", choice(false, 1.8, {0.3, 0.3}, kHdv, 2, 5, 9)},
        {"1.8;0.3;0.3;0.64;0.33;0.3;0.6;0.15;0.06;2", "0;-3;-1", choice(false, 1.8, {0.3, 0.3}, kHdv, 2, 0, 0)},
        // Missing and unreadable fields read as 0; the marker "0" with a gamma of -1.
        {"-1;x;0.3", "0", choice(false, -1, {0, 0.3}, {}, 0, 0, 0)},
        {"", "", choice(false, 0, {0, 0}, {}, 0, 0, 0)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(choiceOf({k.profile, k.indexes}), k.want) << k.profile << " / " << k.indexes;
}

TEST_F(ProfileModel, RefusesChoicesThatMakeNoWorkingSpace)
{
    // A valid choice, the D65 white at 2 degrees with HDV primaries and gamma 2.2; each case below
    // changes one thing in a copy of it.
    const Choice good = choice(false, 2.2, {0.3127, 0.329}, kHdv, 2, 2, 4);
    EXPECT_EQ(refusal(good), QString());
    Choice spectral = good;
    spectral.primaries = primariesPreset(0); // red on x + y = 1
    EXPECT_EQ(refusal(spectral), QString());
    Choice srgbNoGamma = good;
    srgbNoGamma.srgbCurve = true;
    // With the curve on, the gamma is not checked, so 0 passes here but is refused in the first
    // case below.
    srgbNoGamma.gamma = 0;
    EXPECT_EQ(refusal(srgbNoGamma), QString());

    struct Case {
        const char* what;
        Choice c;
        const char* reason;
    };
    // Copies good, applies one change and returns the copy, so no two cases share an edit.
    auto with = [&](auto change) {
        Choice c = good;
        change(c);
        return c;
    };
    // Each reason is matched as a part of the German message. All-zero primaries report red, so
    // red is checked first. The last white is the midpoint of red (0.64, 0.33) and green (0.3,
    // 0.6): y is above 0 and x + y = 0.935 is below 1, so it passes each single-point check but
    // lies on the triangle's edge.
    const Case cases[] = {
        {"empty gamma field", with([](Choice& c) { c.gamma = 0; }), "zwischen 0.75 und 3.00"},
        {"gamma above 3", with([](Choice& c) { c.gamma = 3.01; }), "zwischen 0.75 und 3.00"},
        {"gamma -1 without the curve", with([](Choice& c) { c.gamma = -1; }), "zwischen 0.75 und 3.00"},
        {"white y 0", with([](Choice& c) { c.white = {0.3, 0}; }), "Weißpunkt: y muss größer als 0 sein."},
        {"white on x + y = 1", with([](Choice& c) { c.white = {0.5, 0.5}; }), "Weißpunkt: x + y muss kleiner"},
        {"green y 0", with([](Choice& c) { c.primaries[3] = 0; }), "Grün: y muss größer als 0 sein."},
        {"blue beyond x + y = 1", with([](Choice& c) { c.primaries[4] = 0.95; }), "Blau: x + y darf nicht"},
        {"collinear primaries",
         with([](Choice& c) { c.primaries = {0.1, 0.1, 0.2, 0.2, 0.3, 0.3}; }), "auf einer Geraden"},
        {"all primaries zero", with([](Choice& c) { c.primaries = {}; }), "Rot: y muss größer als 0 sein."},
        {"white on the red-green edge",
         with([](Choice& c) { c.white = {0.47, 0.465}; }), "kein RGB-Farbraum"},
    };
    for (const Case& k : cases) {
        const QString r = refusal(k.c);
        // fromUtf8 because the reasons contain umlauts and ß.
        EXPECT_TRUE(r.contains(QString::fromUtf8(k.reason))) << k.what << ": " << r.toStdString();
    }
}

TEST_F(ProfileModel, SnapshotPutsBackTextsObserverAndCalibration)
{
    // A non-default profile at 2 degrees is put in force and calibrated before the snapshot, so
    // there is something different to return to.
    RGBSpaceConstants::crtProfile = "1.8;0.3457;0.3585;0.64;0.33;0.21;0.71;0.15;0.06;2";
    RGBSpaceConstants::crtProfileIndexes = "0;0;1";
    RGBSpaceConstants::Observer = 2;
    ColorEngineSetup::SetCalibrationCore();
    const double a11 = ColorEngineSetup::rgb2xyz_3x3.a11;
    const Snapshot s = Snapshot::take();

    RGBSpaceConstants::Observer = 10;
    RGBSpaceConstants::BuildDefaultProfile(true);
    ColorEngineSetup::SetCalibrationCore();
    // This proves that the default really changes the matrix, otherwise the restore check could
    // not fail.
    ASSERT_NE(ColorEngineSetup::rgb2xyz_3x3.a11, a11);

    s.restore();
    EXPECT_EQ(RGBSpaceConstants::crtProfile, "1.8;0.3457;0.3585;0.64;0.33;0.21;0.71;0.15;0.06;2");
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, "0;0;1");
    EXPECT_EQ(RGBSpaceConstants::Observer, 2);
    // Restore puts back the calibration as well as the texts: the matrix entry, gamma 1.8 and
    // white x 0.3457 of the snapshot's profile.
    EXPECT_EQ(ColorEngineSetup::rgb2xyz_3x3.a11, a11);
    EXPECT_EQ(ColorEngineSetup::gk_gamma, 1.8);
    EXPECT_EQ(ColorEngineSetup::x_White, 0.3457);
}
