// Fan files and the fan model: strips, gaps, bad indexes and the window of twelve strips.
#include "data/Fan.h"

#include "data/BinaryReader.h"
#include "data/CSFiles.h"
#include "engine/AppFolders.h"
#include "engine/Seam.h"
#include "test_fan_support.h"

#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fantest::fanBytes;
using fantest::makeSystem;

// Drops the alpha byte so colours compare by red, green and blue only.
QRgb rgbOf(const QColor& c)
{
    return c.rgb() & 0xFFFFFF;
}

TEST(FanFile, ByteExampleGivesOneStripWithAGap)
{
    auto system = makeSystem(8);
    Fan fan(&system);
    // The bytes hold one strip of two system rows and a gap, closed by the end marker. So the
    // strip has three positions with Count 2 as its last index, while the fan's Count 0 is its
    // number of strips less one.
    fan.ReadFanBytes(QByteArray::fromHex("05000600ffff0f27"));
    ASSERT_EQ(fan.Positions.size(), 1u);
    EXPECT_EQ(fan.Positions[0].Positions, (std::vector<int>{5, 6, -1}));
    EXPECT_EQ(fan.Positions[0].Count, 2);
    EXPECT_EQ(fan.Count, 0);
    ASSERT_EQ(fan.Ranges.size(), 1u);
    const ColorRange& r = fan.Ranges[0];
    EXPECT_EQ(r.Count, 2);
    EXPECT_EQ(r.isGap, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(rgbOf(r.Colors[0]), rgbOf(ObjectExtends::rgb(system[5].RGBColor())));
    EXPECT_EQ(rgbOf(r.Colors[1]), rgbOf(ObjectExtends::rgb(system[6].RGBColor())));
    // A gap chip is white.
    EXPECT_EQ(rgbOf(r.Colors[2]), 0xFFFFFFu);
    EXPECT_TRUE(fan.BadIndexMessage().isEmpty());
}

TEST(FanFile, StripBoundariesAndLeftovers)
{
    auto system = makeSystem(20);
    // Each case has a label, raw file bytes and the strips expected, with 9999 closing a strip.
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<std::vector<int>> strips;
    } cases[] = {
        {"no end marker: no strip", fanBytes({1, 2, 3}), {}},
        {"values after the last marker dropped", fanBytes({1, 2, 9999, 3, 4}), {{1, 2}}},
        {"odd last byte dropped", fanBytes({1, 9999}) + QByteArray(1, '\x07'), {{1}}},
        {"empty strips stay empty", fanBytes({9999, 4, 9999, 9999}), {{}, {4}, {}}},
        {"negative values are gaps", fanBytes({-1, -32768, 0, 9999}), {{-1, -32768, 0}}},
        {"empty file", QByteArray(), {}},
    };
    for (const Case& c : cases) {
        Fan fan(&system);
        fan.ReadFanBytes(c.bytes);
        ASSERT_EQ(fan.Positions.size(), c.strips.size()) << c.what;
        // Reading sets Count to strips less one, so a file with no complete strip gives -1, unlike
        // an unread fan, whose Count is 0.
        EXPECT_EQ(fan.Count, static_cast<int>(c.strips.size()) - 1) << c.what;
        for (size_t i = 0; i < c.strips.size(); ++i) {
            EXPECT_EQ(fan.Positions[i].Positions, c.strips[i]) << c.what;
            EXPECT_EQ(fan.Ranges[i].Count, static_cast<int>(c.strips[i].size()) - 1) << c.what;
            EXPECT_EQ(fan.Ranges[i].Colors.size(), c.strips[i].size()) << c.what;
            EXPECT_EQ(fan.Ranges[i].isGap.size(), c.strips[i].size()) << c.what;
        }
        // Every case has at most three strips, which fit in one window, so both ends of browsing
        // are reached right after reading.
        EXPECT_TRUE(fan.isFirst) << c.what;
        EXPECT_TRUE(fan.isLast) << c.what;
    }
}

TEST(FanFile, RangeIndexerFromText)
{
    // Dot-separated text gives the positions in order, and Count is the last index: 3 here, -1 for
    // empty text.
    const RangeIndexer r(QStringLiteral("12.13.-1.14"));
    EXPECT_EQ(r.Positions, (std::vector<int>{12, 13, -1, 14}));
    EXPECT_EQ(r.Count, 3);
    const RangeIndexer empty{QString()};
    EXPECT_TRUE(empty.Positions.empty());
    EXPECT_EQ(empty.Count, -1);
}

TEST(FanFile, BadIndexesBecomeGapsWithOneMessagePerFan)
{
    auto system = makeSystem(10);
    Seams::ScopedFakes fakes;
    QStringList shown;
    // The handler collects messages instead of showing them. It is cleared again right after
    // reading, before the checks can stop the test.
    Fan::setMessageHandler([&](const QString& m) { shown << m; });
    Fan fan(&system);
    // The system has 10 rows (0 to 9), so 10, 11 and 500 are three bad indexes. They give a single
    // message that reports the first in full and counts the other two.
    fan.ReadFanBytes(fanBytes({10, 3, 9999, 11, 500, 9999}));
    Fan::setMessageHandler({});
    ASSERT_EQ(shown.size(), 1);
    const QStringList lines = shown[0].split(u'\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "this index is not ok");
    EXPECT_EQ(lines[1], "crt index is 10");
    EXPECT_EQ(lines[2], "allowed limits goes from 0 to 9");
    EXPECT_EQ(lines[3], "index will be ignored; a gap will take place in the fan");
    EXPECT_TRUE(shown[0].contains(QStringLiteral("2 more")));
    // Each bad index turns its chip into a gap: strip 0 reads 10 then 3, and strip 1 reads 11 then
    // 500.
    EXPECT_EQ(fan.Ranges[0].isGap, (std::vector<bool>{true, false}));
    EXPECT_EQ(fan.Ranges[1].isGap, (std::vector<bool>{true, true}));
    EXPECT_EQ(rgbOf(fan.Ranges[1].Colors[1]), 0xFFFFFFu);
}

TEST(FanWindow, ShiftsAcrossTheStrips)
{
    auto system = makeSystem(3);
    // Builds a fan of the given number of one-chip strips, cycling through the three system rows.
    auto fanOf = [&](int strips) {
        std::vector<int> values;
        for (int i = 0; i < strips; ++i)
            values.insert(values.end(), {i % 3, 9999});
        auto fan = std::make_unique<Fan>(&system);
        fan->ReadFanBytes(fanBytes(values));
        return fan;
    };
    struct Step {
        char op; // r, l, f, e (first / end)
        int n;
        int crt;
        bool first, last;
    };
    struct Case {
        int strips;
        bool first0, last0; // right after reading
        std::vector<Step> steps;
    } cases[] = {
        {30, true, false, {{'r', 10, 10, false, false}, {'r', 10, 18, false, true}, {'l', 20, 0, true, false},
                           {'e', 0, 18, false, true}, {'l', 5, 13, false, false}, {'f', 0, 0, true, false},
                           {'r', 18, 18, false, true}, {'l', 18, 0, true, false}}},
        {13, true, false, {{'r', 1, 1, false, true}, {'r', 5, 1, false, true}, {'l', 1, 0, true, false}}},
        // At most twelve strips: one window shows them all; nothing to browse either way.
        {12, true, true, {{'r', 1, 0, true, true}, {'l', 1, 0, true, true}, {'e', 0, 0, true, true}}},
        {5, true, true, {{'r', 20, 0, true, true}, {'e', 0, 0, true, true}, {'l', 5, 0, true, true}}},
    };
    // With a window of twelve strips, the largest crtRange is the strip count less twelve: 30
    // strips stop at 18 and 13 strips at 1. ShiftRight clamps there and ShiftLeft clamps at 0, and
    // isFirst and isLast mark those two ends; 30 strips, right 10 twice, go 0, 10, 18.
    for (const Case& c : cases) {
        auto fan = fanOf(c.strips);
        EXPECT_EQ(fan->Count, c.strips - 1);
        EXPECT_EQ(fan->crtRange, 0);
        EXPECT_EQ(fan->isFirst, c.first0) << c.strips;
        EXPECT_EQ(fan->isLast, c.last0) << c.strips;
        for (const Step& s : c.steps) {
            switch (s.op) {
            case 'r': fan->ShiftRight(s.n); break;
            case 'l': fan->ShiftLeft(s.n); break;
            case 'f': fan->ShiftFirst(); break;
            default: fan->ShiftLast(); break;
            }
            EXPECT_EQ(fan->crtRange, s.crt) << c.strips << " strips, " << s.op << s.n;
            EXPECT_EQ(fan->isFirst, s.first) << c.strips << " strips, " << s.op << s.n;
            EXPECT_EQ(fan->isLast, s.last) << c.strips << " strips, " << s.op << s.n;
            // The window never reaches past the strips.
            EXPECT_GE(fan->crtRange, 0);
            EXPECT_LE(fan->crtRange + fan->VisibleCount(), static_cast<int>(fan->Ranges.size()));
            // VisibleCount is twelve, or the strip count when there are fewer.
            EXPECT_EQ(fan->VisibleCount(), std::min(12, c.strips));
        }
    }
}

TEST(FanColorIndex, SkipsGapsAndFindsTheChipNearest)
{
    ColorRange r;
    const QColor white(255, 255, 255), red(200, 0, 0), blue(0, 0, 200);
    // Chip 0 is a gap that is white, and Count 5 is the last index.
    r.Colors = {white, red, white, blue, red, red};
    r.isGap = {true, false, false, false, false, false};
    r.Count = 5;
    EXPECT_EQ(r.ColorIndex(white), 2); // the real white chip, not the gap before it
    EXPECT_EQ(r.ColorIndex(red), 1);
    EXPECT_EQ(r.ColorIndex(QColor(1, 2, 3)), -1);
    // With a start chip, the nearest matching non-gap chip wins. Red from 3 finds 4 (one away)
    // over 1 (two away), and a start chip that matches returns itself.
    EXPECT_EQ(r.ColorIndex(red, 5), 5);
    EXPECT_EQ(r.ColorIndex(red, 3), 4);
    EXPECT_EQ(r.ColorIndex(blue, 0), 3);

    // A strip holding only a gap matches nothing, with or without a start.
    ColorRange gapOnly;
    gapOnly.Colors = {white};
    gapOnly.isGap = {true};
    gapOnly.Count = 0;
    EXPECT_EQ(gapOnly.ColorIndex(white), -1);
    EXPECT_EQ(gapOnly.ColorIndex(white, 0), -1);

    // Copies are independent: changing the copy's colours, gaps and Count leaves the original as
    // it was.
    ColorRange copy(r);
    copy.Colors[1] = blue;
    copy.isGap[2] = true;
    copy.Count = 0;
    EXPECT_EQ(rgbOf(r.Colors[1]), rgbOf(red));
    EXPECT_FALSE(r.isGap[2]);
    EXPECT_EQ(r.Count, 5);
}

TEST(FanFile, FoundByNameInTheFansFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The fan lookup runs under the temporary home, where the file is written as Color
    // Systems/Fans/<name>.fan.
    HomeOverride env(home.path());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Color Systems/Fans")));
    QFile f(home.path() + QStringLiteral("/Color Systems/Fans/Zelvo Muster.fan"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fanBytes({0, 1, 9999, 2, 9999}));
    f.close();

    EXPECT_TRUE(CSFiles::CheckFan(QStringLiteral("Zelvo Muster")));
    EXPECT_FALSE(CSFiles::CheckFan(QStringLiteral("Ohne Fächer")));
    // A name that climbs out of the fans folder, or an empty name, is not found.
    EXPECT_FALSE(CSFiles::CheckFan(QStringLiteral("../Fans/Zelvo Muster")));
    EXPECT_FALSE(CSFiles::CheckFan(QString()));

    auto system = makeSystem(3);
    Fan fan(&system);
    CSFiles::ReadFan(QStringLiteral("Zelvo Muster"), fan);
    // Two strips, so Count is 1.
    EXPECT_EQ(fan.Count, 1);
    ASSERT_EQ(fan.Ranges.size(), 2u);

    // A missing file leaves the fan as it was.
    CSFiles::ReadFan(QStringLiteral("Ohne Fächer"), fan);
    EXPECT_EQ(fan.Count, 1);
    EXPECT_EQ(fan.Ranges.size(), 2u);
    // Reading a missing file into a fan that was never read leaves Count 0, no ranges, isFirst
    // true and isLast false.
    Fan fresh(&system);
    CSFiles::ReadFan(QStringLiteral("Ohne Fächer"), fresh);
    EXPECT_EQ(fresh.Count, 0);
    EXPECT_TRUE(fresh.Ranges.empty());
    EXPECT_TRUE(fresh.isFirst);
    EXPECT_FALSE(fresh.isLast);
}

} // namespace

namespace {

// The sample collections of the build: the maker's collection and its
// pastels have fans of more than twelve strips, "Bildschirmfarben" none.
TEST(FanSamples, SampleFansReadAgainstTheirSystems)
{
    // Runs only when ZELVO_SAMPLE_HOME names a folder that has a Color Systems/Fans subfolder, and
    // skips otherwise.
    const QString home = qEnvironmentVariable("ZELVO_SAMPLE_HOME");
    if (home.isEmpty() || !QFileInfo::exists(home + QStringLiteral("/Color Systems/Fans")))
        GTEST_SKIP() << "no sample collections in this build";
    fantest::engineReady();
    HomeOverride env(home);
    // Registers the systems so that ColorSystems can resolve the names below.
    CSFiles::ScanAllSystemsWithProgress(AppFolders::colorSystemsFolder());
    Seams::ScopedFakes fakes;
    QStringList shown;
    // Messages are collected so the final check can demand that no sample fan holds a bad index.
    Fan::setMessageHandler([&](const QString& m) { shown << m; });
    for (const QString& name : {QStringLiteral("Zelvo Muster"), QStringLiteral("Zelvo Pastell")}) {
        ASSERT_TRUE(CSFiles::ColorSystems.contains(name)) << name.toStdString();
        ASSERT_TRUE(CSFiles::CheckFan(name)) << name.toStdString();
        std::vector<EasyColor> colours;
        CSFiles::ReadSystemToArray(CSFiles::ColorSystems.value(name), colours);
        ASSERT_FALSE(colours.empty());
        Fan fan(&colours);
        CSFiles::ReadFan(name, fan);
        ASSERT_GE(fan.Count, 0) << name.toStdString();
        EXPECT_TRUE(fan.isFirst);
        // Right after reading, isLast holds only when every strip fits in one window of
        // kVisibleStrips.
        EXPECT_EQ(fan.isLast, fan.Count < Fan::kVisibleStrips);
        EXPECT_EQ(fan.VisibleCount(), std::min(Fan::kVisibleStrips, fan.Count + 1));
        // After ShiftLast, the window must still end within the strips.
        fan.ShiftLast();
        EXPECT_LE(fan.crtRange + fan.VisibleCount(), fan.Count + 1);
        // Every chip maps back to the row whose colour it shows.
        for (int s = 0; s < fan.VisibleCount(); ++s) {
            const ColorRange& strip = fan.Ranges[fan.crtRange + s];
            const RangeIndexer& idx = fan.Positions[fan.crtRange + s];
            for (int chip = 0; chip <= strip.Count; ++chip) {
                if (strip.isGap[chip])
                    continue;
                // Searching from the chip itself may return another chip of the same colour.
                // Whichever chip is found must point at a system row with the same RGB as the
                // chip's own row.
                const int found = strip.ColorIndex(strip.Colors[chip], chip);
                ASSERT_GE(found, 0);
                EXPECT_EQ(colours[idx.Positions[found]].RGBColor(), colours[idx.Positions[chip]].RGBColor());
            }
        }
    }
    Fan::setMessageHandler({});
    EXPECT_TRUE(shown.isEmpty());
    // A collection without a fan file is not reported as having one.
    EXPECT_FALSE(CSFiles::CheckFan(QStringLiteral("Bildschirmfarben")));
}

} // namespace
