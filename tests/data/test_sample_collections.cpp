// Integration tests over the sample "Color Systems" that the build generates.
#include "data/BinaryReader.h"
#include "data/CSFiles.h"
#include "data/CollectionFile.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

#include <set>

namespace {

// The Color Systems folder under the sample home. With the variable unset, this is just /Color
// Systems.
QString sampleFolder()
{
    return qEnvironmentVariable("ZELVO_SAMPLE_HOME") + QStringLiteral("/Color Systems");
}

// The measured patches of a characterization file (.ti3): CMYK and La*b*.
struct Patch {
    // The ink amounts are in percent, as gridStep expects, followed by L, a and b.
    double c, m, y, k, L, a, b;
};
// Column names come from the lines between BEGIN_DATA_FORMAT and END_DATA_FORMAT. Each later data
// line with exactly that many fields becomes a patch. Reading stops at END_DATA, and a file that
// cannot be opened gives no patches.
std::vector<Patch> readCharacterization(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Splits on any run of CR and LF, so either line-end style works and blank lines vanish.
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QRegularExpression("[\r\n]+"));
    QStringList fields;
    std::vector<Patch> out;
    bool inFormat = false, inData = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line == "BEGIN_DATA_FORMAT") { inFormat = true; continue; }
        if (line == "END_DATA_FORMAT") { inFormat = false; continue; }
        if (line == "BEGIN_DATA") { inData = true; continue; }
        if (line == "END_DATA") break;
        const QStringList t = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (inFormat)
            fields += t;
        else if (inData && t.size() == fields.size()) {
            // Each value is looked up by its column name, so the order of columns in the file does
            // not matter.
            auto v = [&](const char* name) { return t[fields.indexOf(name)].toDouble(); };
            out.push_back({v("CMYK_C"), v("CMYK_M"), v("CMYK_Y"), v("CMYK_K"), v("LAB_L"), v("LAB_A"), v("LAB_B")});
        }
    }
    return out;
}

// Maps an ink percentage to its step on the 16-step grid, which rises by 5 up to 50 and then by
// 10. For example, 60 gives 11, and 55 gives -1 as off the grid.
int gridStep(double percent)
{
    static const int grid[16] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
    for (int s = 0; s < 16; ++s)
        if (std::abs(grid[s] - percent) < 1e-9)
            return s;
    return -1;
}

TEST(SampleCollections, ConversionBookAgreesWithCoatedOffsetMeasurements)
{
    std::vector<CMYKToLabColor> book;
    // The book holds one Lab node for each of 16 steps of each of four inks: 16 to the fourth
    // power is 65536.
    CSFiles::ReadCMYKConversionBook("KVT.vtq", book, sampleFolder());
    ASSERT_EQ(book.size(), 65536u);

    // Needs the measurement file installed in the shared ICC folder, with 1617 patches.
    const std::vector<Patch> patches = readCharacterization("/usr/share/color/icc/FOGRA39L.ti3");
    ASSERT_EQ(patches.size(), 1617u);
    int compared = 0;
    double worst = 0;
    for (const Patch& p : patches) {
        // Only patches whose four inks all fall on the grid have a node to compare with; the rest
        // are skipped.
        const int c = gridStep(p.c), m = gridStep(p.m), y = gridStep(p.y), k = gridStep(p.k);
        if (c < 0 || m < 0 || y < 0 || k < 0)
            continue;
        // Cyan varies fastest, then magenta, black and yellow. C 5, M 0, Y 0, K 100 is steps 1, 0,
        // 0, 15, giving index 256 * 15 + 1 = 3841.
        const CMYKToLabColor& node = book[size_t(4096 * y + 256 * k + 16 * m + c)];
        // This is the straight distance in Lab. Each node must lie within 1.5 of its measurement,
        // and the largest distance is printed.
        const double dE = std::sqrt((node.L - p.L) * (node.L - p.L) + (node.a - p.a) * (node.a - p.a) +
                                    (node.b - p.b) * (node.b - p.b));
        worst = std::max(worst, dE);
        EXPECT_LE(dE, 1.5) << "CMYK " << p.c << " " << p.m << " " << p.y << " " << p.k;
        ++compared;
    }
    // More than 400 nodes must have been compared, so a run that matches almost no patches cannot
    // pass.
    EXPECT_GT(compared, 400);
    std::printf("largest difference at a measured node: %s\n", qPrintable(QString::number(worst, 'f', 3)));
}

} // namespace

namespace {

TEST(SampleCollections, RegistryHoldsTheSampleSystemsAndAtlases)
{
    // Scanning fills three registries: ColorSystems, checked by name, and RGBAtlases and
    // CMYKAtlases, checked by their exact key lists.
    CSFiles::ScanAllSystemsWithProgress(sampleFolder());
    EXPECT_GE(CSFiles::ColorSystems.size(), 12);
    for (const char* name : {"Zelvo Muster", "Bildschirmfarben", "Farbkarte Ahorn", "Farbkarte Ahorn Reise",
                             "Farbkarte Birke 30", "Farbkarte Birke 35", "Farbkarte Eiche 48", "Farbkarte Eiche 24",
                             "Farbkarte Linde 570"})
        EXPECT_TRUE(CSFiles::ColorSystems.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(CSFiles::ColorSystems.contains(QString::fromUtf8("Zelvo Erdtöne")));
    EXPECT_TRUE(CSFiles::ColorSystems.contains(QString::fromUtf8("Zelvo Grautöne")));
    EXPECT_EQ(CSFiles::RGBAtlases.keys(), QStringList{"Zelvo RGB Atlas"});
    // Books K, N and Z are listed CMYK atlases; KVT.vtq and book H are skipped by name.
    EXPECT_EQ(CSFiles::CMYKAtlases.keys(),
              QStringList({"Kunstdruck", "Naturpapier", "Zeitungsdruck", "Zelvo CMYK Atlas"}));
}

// Fan files: signed 16-bit values, 9999 ends a strip, negative values are gaps.
std::vector<std::vector<int>> readFanStrips(const QString& path)
{
    QFile f(path);
    std::vector<std::vector<int>> strips;
    if (!f.open(QIODevice::ReadOnly))
        return strips;
    const QByteArray bytes = f.readAll();
    std::vector<int> strip;
    // Byte pairs are read little-endian and sign-extended through int16_t. A trailing odd byte is
    // ignored, and values after the last 9999 never reach a strip.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const int v = int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8));
        if (v == 9999) {
            strips.push_back(strip);
            strip.clear();
        } else {
            strip.push_back(v);
        }
    }
    return strips;
}

// Counts the records after the header until the first one that fails to read. Returns -1 when the
// header cannot be read.
int recordCount(const QString& path)
{
    BinaryReader in = BinaryReader::fromFile(path);
    CollectionFile::Header h;
    if (!CollectionFile::readHeader(in, h))
        return -1;
    CollectionFile::Record r;
    int n = 0;
    while (CollectionFile::readRecord(in, r))
        ++n;
    return n;
}

TEST(SampleCollections, FansIndexTheirSystems)
{
    // A fan file holds at least twelve strips; a strip carries 5 to 9 colours,
    // like the cards of a fan deck, so that its chips are wide enough to point at.
    for (const char* system : {"Zelvo Muster", "Zelvo Pastell"}) {
        SCOPED_TRACE(system);
        // Each strip must hold 5 to 9 values, each a record index below the record count. No index
        // may appear twice, and together the strips must cover every record.
        const auto strips = readFanStrips(CSFiles::fanFilePath(system, sampleFolder()));
        const int records = recordCount(sampleFolder() + "/" + system + ".vtq");
        ASSERT_GT(records, 0);
        EXPECT_GE(strips.size(), 12u);
        std::set<int> seen;
        for (const auto& strip : strips) {
            EXPECT_GE(strip.size(), 5u);
            EXPECT_LE(strip.size(), 9u);
            for (int v : strip) {
                EXPECT_GE(v, 0);
                EXPECT_LT(v, records);
                EXPECT_TRUE(seen.insert(v).second) << "colour " << v << " in two strips";
            }
        }
        EXPECT_EQ(int(seen.size()), records) << "every colour of the collection is in the fan";
    }
    for (const char* system : {"Bildschirmfarben", "Farbkarte Ahorn"})
        EXPECT_FALSE(QFile::exists(CSFiles::fanFilePath(system, sampleFolder()))) << system;
}

} // namespace

#include "engine/EngineTestSupport.h"

namespace {

TEST(SampleCollections, EveryCollectionAndBookLoads)
{
    resetEngine();
    CSFiles::ScanAllSystemsWithProgress(sampleFolder());
    // Expected colour counts of the seven charts; the CMYK atlases, by contrast, need at least 900
    // entries.
    const std::pair<const char*, size_t> sizes[] = {
        {"Farbkarte Ahorn", 24},    {"Farbkarte Ahorn Reise", 50}, {"Farbkarte Birke 30", 30},
        {"Farbkarte Birke 35", 35}, {"Farbkarte Eiche 48", 48},    {"Farbkarte Eiche 24", 24},
        {"Farbkarte Linde 570", 570},
    };
    for (auto [name, size] : sizes) {
        std::vector<EasyColor> colours;
        CSFiles::ReadSystemToArray(CSFiles::ColorSystems.value(name), colours);
        EXPECT_EQ(colours.size(), size) << name;
    }
    // Every registered system must read as a list and an array of equal length with at least 24
    // colours.
    for (auto it = CSFiles::ColorSystems.cbegin(); it != CSFiles::ColorSystems.cend(); ++it) {
        std::vector<CSFiles::ColorRow> rows;
        std::vector<EasyColor> colours;
        EXPECT_TRUE(CSFiles::ReadSystemToListAndArray(it.value(), rows, colours));
        EXPECT_GE(colours.size(), 24u) << it.key().toStdString();
        EXPECT_EQ(rows.size(), colours.size());
    }
    for (const CSFiles::Registry* atlases : {&CSFiles::RGBAtlases, &CSFiles::CMYKAtlases})
        for (const QString& path : *atlases) {
            std::vector<EasyColor> entries;
            CSFiles::ReadSystemToArray(path, entries);
            ASSERT_GE(entries.size(), 900u);
            const qsizetype codeLength = entries.front().Name.size();
            // Only the first entry's code is checked, and its length must be one of three allowed
            // values.
            EXPECT_TRUE(codeLength == 15 || codeLength == 19 || codeLength == 21);
        }
    std::vector<EasyColor> atlas;
    CSFiles::ReadSystemToArray(CSFiles::CMYKAtlases.value("Zelvo CMYK Atlas"), atlas);
    EXPECT_GE(atlas.size(), 10000u);
    CSFiles::ReadSystemToArray(CSFiles::RGBAtlases.value("Zelvo RGB Atlas"), atlas);
    EXPECT_GE(atlas.size(), 10000u);

    // Known values: the first patch of "Farbkarte Ahorn", the screen colours' white.
    std::vector<EasyColor> chart;
    CSFiles::ReadSystemToArray(CSFiles::ColorSystems.value("Farbkarte Ahorn"), chart);
    ASSERT_EQ(chart.size(), 24u);
    EXPECT_EQ(chart[0].Name, "A01");
    EXPECT_NEAR(chart[0].L, 37.99, 1e-4);
    EXPECT_NEAR(chart[0].b, 14.06, 1e-4);
    std::vector<CSFiles::ColorRow> rows;
    std::vector<EasyColor> screen;
    CSFiles::ReadSystemToListAndArray(CSFiles::ColorSystems.value("Bildschirmfarben"), rows, screen);
    // Finds the screen white by its name. Its lightness must be 100, and its YString is written
    // with a decimal comma.
    const auto white = std::find_if(screen.begin(), screen.end(), [](const EasyColor& c) { return c.Name == "white"; });
    ASSERT_NE(white, screen.end());
    EXPECT_NEAR(white->L, 100, 0.05);
    EXPECT_NEAR(white->a, 0, 0.05);
    EXPECT_EQ(white->YString, "100,0");
}

TEST(SampleCollections, BooksGiveCoatedPaperWhiteAndFullCyan)
{
    resetEngine();
    // Loads the conversion book and the four Lab to CMYK tables into globals of CSFiles, each
    // checked by size.
    CSFiles::ReadCMYKAtlasValues(sampleFolder());
    EXPECT_EQ(CSFiles::CMYK2LabBig.size(), 65536u);
    ASSERT_EQ(CSFiles::Lab2CMYKArrayK.size(), 1617u);
    EXPECT_EQ(CSFiles::Lab2CMYKArrayH.size(), 1617u);
    EXPECT_EQ(CSFiles::Lab2CMYKArrayN.size(), 1485u);
    EXPECT_EQ(CSFiles::Lab2CMYKArrayZ.size(), 928u);
    EXPECT_EQ(CSFiles::Lab2CMYKArrayK.front().Name, "001001001000000000000");

    // Coated offset paper white is L 95, a 0, b -2; full cyan L 55, a -37, b -50.
    EasyColor paper(95, 0, -2, "paper");
    // Paper white must map to no ink at all, with deltaL equal to the 95 given as L.
    ColorEngineSetup::Lab2CMYK(paper, false);
    EXPECT_EQ(paper.Cyan + paper.Magenta + paper.Yellow + paper.Black, 0);
    EXPECT_EQ(paper.deltaL, 95.0);
    EasyColor cyan(55, -37, -50, "cyan");
    ColorEngineSetup::Lab2CMYK(cyan, false);
    EXPECT_EQ(cyan.Cyan, 100);
    EXPECT_EQ(cyan.Magenta + cyan.Yellow + cyan.Black, 0);

    CompleteColor typed;
    // This checks the reverse direction: full cyan typed into a CompleteColor must land within 1.5
    // of its Lab values, and no ink within 0.5 of paper white.
    typed.CMYKSetTo(100, 0, 0, 0);
    EXPECT_NEAR(typed.L(), 55, 1.5);
    EXPECT_NEAR(typed.a, -37, 1.5);
    EXPECT_NEAR(typed.b, -50, 1.5);
    typed.CMYKSetTo(0, 0, 0, 0);
    EXPECT_NEAR(typed.L(), 95, 0.5);

    // Newsprint and uncoated paper are duller than coated paper.
    EasyColor blue(30, 20, -60, "blue");
    // Converting this strong blue through Lab2CMYK_Z must still give more than 50 cyan.
    ColorEngineSetup::Lab2CMYK_Z(blue);
    EXPECT_GT(blue.Cyan, 50);
    // Clears the global tables so later tests start without any loaded books.
    for (auto* b : {&CSFiles::Lab2CMYKArrayK, &CSFiles::Lab2CMYKArrayH, &CSFiles::Lab2CMYKArrayN,
                    &CSFiles::Lab2CMYKArrayZ})
        b->clear();
    CSFiles::CMYK2LabBig.clear();
}

} // namespace
