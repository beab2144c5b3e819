// Integration tests over the sample "Color Systems" that the build generates.
#include "data/BinaryReader.h"
#include "data/CSFiles.h"
#include "data/CollectionFile.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QString sampleFolder()
{
    return qEnvironmentVariable("ZELVO_SAMPLE_HOME") + QStringLiteral("/Color Systems");
}

// The measured patches of a CGATS characterization file: CMYK and La*b*.
struct Patch {
    double c, m, y, k, L, a, b;
};
std::vector<Patch> readCharacterization(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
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
            auto v = [&](const char* name) { return t[fields.indexOf(name)].toDouble(); };
            out.push_back({v("CMYK_C"), v("CMYK_M"), v("CMYK_Y"), v("CMYK_K"), v("LAB_L"), v("LAB_A"), v("LAB_B")});
        }
    }
    return out;
}

int gridStep(double percent)
{
    static const int grid[16] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
    for (int s = 0; s < 16; ++s)
        if (std::abs(grid[s] - percent) < 1e-9)
            return s;
    return -1;
}

TEST(SampleCollections, ConversionBookAgreesWithFogra39Measurements)
{
    std::vector<CMYKToLabColor> book;
    CSFiles::ReadCMYKConversionBook("KVT.vtq", book, sampleFolder());
    ASSERT_EQ(book.size(), 65536u);

    const std::vector<Patch> patches = readCharacterization("/usr/share/color/icc/FOGRA39L.ti3");
    ASSERT_EQ(patches.size(), 1617u);
    int compared = 0;
    double worst = 0;
    for (const Patch& p : patches) {
        const int c = gridStep(p.c), m = gridStep(p.m), y = gridStep(p.y), k = gridStep(p.k);
        if (c < 0 || m < 0 || y < 0 || k < 0)
            continue;
        const CMYKToLabColor& node = book[size_t(4096 * y + 256 * k + 16 * m + c)];
        const double dE = std::sqrt((node.L - p.L) * (node.L - p.L) + (node.a - p.a) * (node.a - p.a) +
                                    (node.b - p.b) * (node.b - p.b));
        worst = std::max(worst, dE);
        EXPECT_LE(dE, 1.5) << "CMYK " << p.c << " " << p.m << " " << p.y << " " << p.k;
        ++compared;
    }
    EXPECT_GT(compared, 400);
    std::printf("largest difference at a measured node: %.3f\n", worst);
}

} // namespace

namespace {

TEST(SampleCollections, RegistryHoldsTheSampleSystemsAndAtlases)
{
    CSFiles::ScanAllSystemsWithProgress(sampleFolder());
    EXPECT_GE(CSFiles::ColorSystems.size(), 11);
    for (const char* name : {"Zelvo Muster", "X11 Farben", "ColorChecker", "ColorChecker Passport", "QPcard 201",
                             "QPcard 202", "SpyderCheckr", "SpyderCheckr 24", "CMP Digital Target 4"})
        EXPECT_TRUE(CSFiles::ColorSystems.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(CSFiles::ColorSystems.contains(QString::fromUtf8("Zelvo Erdtöne")));
    EXPECT_EQ(CSFiles::RGBAtlases.keys(), QStringList{"Zelvo RGB Atlas"});
    // Books K, N and Z are listed CMYK atlases; KVT.vtq and book H are skipped by name.
    EXPECT_EQ(CSFiles::CMYKAtlases.keys(),
              QStringList({"Kunstdruck FOGRA39", "Naturpapier FOGRA29", "Zeitungsdruck TR 002", "Zelvo CMYK Atlas"}));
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
    struct FanCase {
        const char* system;
        size_t minStrips;
        bool gaps;
    };
    for (const FanCase& c : {FanCase{"Zelvo Muster", 13, true}, FanCase{"ColorChecker", 4, false}}) {
        SCOPED_TRACE(c.system);
        const auto strips = readFanStrips(CSFiles::fanFilePath(c.system, sampleFolder()));
        const int records = recordCount(sampleFolder() + "/" + c.system + ".vtq");
        ASSERT_GT(records, 0);
        EXPECT_GE(strips.size(), c.minStrips);
        bool sawGap = false;
        for (const auto& strip : strips) {
            EXPECT_FALSE(strip.empty());
            for (int v : strip) {
                sawGap |= v < 0;
                EXPECT_LT(v, records);
            }
        }
        EXPECT_EQ(sawGap, c.gaps);
    }
    EXPECT_FALSE(QFile::exists(CSFiles::fanFilePath("X11 Farben", sampleFolder())));
}

} // namespace
