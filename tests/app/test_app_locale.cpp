// The program under a German desktop: the C library's locale has "," as its
// decimal mark (QApplication takes the locale from the environment), and no
// number read from or written into data may follow it.
#include "app_fixture.h"
#include "controls/lists/RegisteredListBox.h"
#include "data/CSFiles.h"
#include "data/DezideVezaSet.h"
#include "engine/ColorEngineSetup.h"
#include "engine/CompleteColor.h"
#include "engine/EasyColor.h"
#include "engine/NumberFormat.h"
#include "engine/RGBSpaceConstants.h"

#include <QFile>
#include <clocale>
#include <cmath>
#include <string>

namespace {

class GermanLocaleTest : public AppShellFixture {
protected:
    void SetUp() override
    {
        // setlocale returns a pointer into storage that the next setlocale call may overwrite, so
        // the old locale name is copied into a std::string before the locale is switched.
        saved = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8, LOCPATH)";
        // This makes sure the locale really uses "," as its decimal mark, since every test below
        // relies on that difference. The fixture's SetUp comes after it, so the application starts
        // under the German locale.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        AppShellFixture::SetUp();
    }
    void TearDown() override
    {
        // The locale is put back first, even for a skipped test. When de_DE could not be set, this
        // call leaves the locale as it was.
        std::setlocale(LC_ALL, saved.c_str());
        // A skipped test never ran the fixture's SetUp, so it has no stored profile to remove and
        // no fixture teardown to run.
        if (IsSkipped())
            return;
        // The stored profile file and RGBSpaceConstants::Observer are static state that outlives
        // the test, so both are reset here.
        QFile::remove(RGBSpaceConstants::storedProfileWritePath());
        RGBSpaceConstants::Observer = 0;
        AppShellFixture::TearDown();
    }

    std::string saved;
};

TEST_F(GermanLocaleTest, StartUpBuildsTheDefaultWorkingSpace)
{
    // The engine's steps of the open event, in its order (the event itself
    // runs once per process).
    ColorEngineSetup::BuildCMYKSTEPS();
    RGBSpaceConstants::BuildDefaultProfile(false);
    ASSERT_TRUE(ColorEngineSetup::SetCalibrationCore());
    EXPECT_EQ(RGBSpaceConstants::crtProfile, "-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10");
    // Exact equality is intended. A reader bound to the "," locale would stop at the "." and give
    // 0 for "0.3138".
    EXPECT_EQ(ColorEngineSetup::x_White, 0.3138);
    EXPECT_EQ(ColorEngineSetup::y_White, 0.331);
    EXPECT_LT(ColorEngineSetup::gk_gamma, 0.0);
    const Matrix3x3& m = ColorEngineSetup::rgb2xyz_3x3;
    // A field read as zero or NaN would show up here as a non-positive or non-finite matrix entry.
    for (double v : {m.a11, m.a12, m.a13, m.a21, m.a22, m.a23, m.a31, m.a32, m.a33})
        EXPECT_TRUE(std::isfinite(v) && v > 0.0) << v;
    // Colours come out as colours, not black.
    CompleteColor grey;
    grey.SetTo("Lab", 50, 0, 0, "Grau");
    // A neutral L 50 grey must give nearly equal channels, each within 2 of 119. Black would mean
    // the calibration is broken.
    EXPECT_NEAR(grey.Red, 119, 2);
    EXPECT_NEAR(grey.Green, 119, 2);
    EXPECT_NEAR(grey.Blue, 119, 2);
    const EasyColor red(50, 60, 40, "Rot");
    const ColorValue rgb = red.RGBColor();
    EXPECT_GT(ColorValues::red(rgb), 150);
    EXPECT_LT(ColorValues::green(rgb), 100);
}

TEST_F(GermanLocaleTest, StoredProfileIsReadAndWrittenWithADecimalPoint)
{
    QFile f(RGBSpaceConstants::storedProfileWritePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The profile, a 0x05 byte, then the indexes. The literal is split because "\x050" would be
    // read as a single hex escape.
    f.write("2.2;0.3127;0.329;0.64;0.33;0.21;0.71;0.15;0.06;2\x05"
            "0;2;1");
    f.close();
    RGBSpaceConstants::BuildDefaultProfile(false);
    EXPECT_EQ(RGBSpaceConstants::crtProfile, "2.2;0.3127;0.329;0.64;0.33;0.21;0.71;0.15;0.06;2");
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, "0;2;1");
    EXPECT_EQ(RGBSpaceConstants::Observer, 2);
    ASSERT_TRUE(ColorEngineSetup::SetCalibrationCore());
    EXPECT_EQ(ColorEngineSetup::gk_gamma, 2.2);
    EXPECT_EQ(ColorEngineSetup::x_White, 0.3127);
    EXPECT_EQ(ColorEngineSetup::y_White, 0.329);

    RGBSpaceConstants::Observer = 0;
    // With true, the stored file is passed over and the default is built again. StoreProfile then
    // writes that default back with points and the same 0x05 separator.
    RGBSpaceConstants::BuildDefaultProfile(true);
    ASSERT_TRUE(RGBSpaceConstants::StoreProfile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4"));
}

TEST_F(GermanLocaleTest, ColourSetAndListCellsKeepTheirFractions)
{
    RGBSpaceConstants::BuildDefaultProfile(true);
    ASSERT_TRUE(ColorEngineSetup::SetCalibrationCore());

    DezideVezaSet set;
    // The name holds "," and "#", so that a comma in text is not mistaken for a decimal mark when
    // the set is read back.
    set.AddColor(0, "Zelvo Muster", 3, EasyColor(51.25, -12.5, 33.0625, "Probe#45,2#ZV 7"));
    const QByteArray text = set.FileText();
    EXPECT_TRUE(text.contains("51.25")) << text.toStdString();
    DezideVezaSet back;
    back.ReadFileText(text);
    ASSERT_EQ(back.Combinations[0].Colors.size(), 1u);
    const EasyColor& c = back.Combinations[0].Colors[0].mColor;
    EXPECT_EQ(c.L, 51.25);
    EXPECT_EQ(c.a, -12.5);
    EXPECT_EQ(c.b, 33.0625);

    const CSFiles::ColorRow row = CSFiles::colorRow("Probe#45,2#ZV 7", 72.5, -3.25, 40.125);
    EXPECT_EQ(row[1], "72.5");
    EXPECT_EQ(row[2], "-3.25");
    RegisteredListBox lst;
    lst.setRows({row});
    std::vector<EasyColor> seen;
    // Selecting row 0 emits SelectedColor with the row's L, a and b read back from their text
    // cells.
    QObject::connect(&lst, &RegisteredListBox::SelectedColor, [&](const EasyColor& e) { seen.push_back(e); });
    lst.setListIndex(0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].L, 72.5);
    EXPECT_EQ(seen[0].a, -3.25);
    EXPECT_EQ(seen[0].b, 40.125);
}

TEST_F(GermanLocaleTest, DataNumbersIgnoreTheProcessLocale)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0.3138", 0.3138}, {"  -12.5e1xyz", -125.0}, {"+7.25;", 7.25}, {"1,5", 1.0}, {"x", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::textToNumber(c.text), c.value);
    }
    EXPECT_EQ(NumberFormat::numberToText(0.3138), "0.3138");
    // Beyond fifteen digits the formatter takes another path.
    EXPECT_EQ(NumberFormat::formatNumber(1e20, "#.0", QLocale::c()), "100000000000000000000.0");
    // Only an explicitly passed locale changes the decimal mark: QLocale::c() gives ".", and
    // QLocale::German gives ",".
    EXPECT_EQ(NumberFormat::formatNumber(-1e20, "#.0", QLocale(QLocale::German)), "-100000000000000000000,0");
}

} // namespace
