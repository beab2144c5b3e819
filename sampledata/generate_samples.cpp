// Builds the sample "Color Systems" folder from published measurement data:
//   zelvo-sampledata <application folder> <coated offset profile made by colprof>
// CMYK books from the characterization data in /usr/share/color/icc/ (coated and
// uncoated offset, newsprint), the conversion book and the two atlases from the
// coated offset profile (Little CMS, absolute colorimetric), colour systems of our
// own design, named screen colours from /usr/share/X11/rgb.txt and measured
// charts from /usr/share/color/argyll/ref/, their fans and info files.
#include "Cgats.h"
#include "SampleColour.h"

#include "data/BinaryReader.h"
#include "data/CollectionFile.h"
#include "engine/AtomicFile.h"
#include "engine/ColorEngineSetup.h"
#include "engine/CompleteColor.h"
#include "engine/RGBSpaceConstants.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

const QString kIccFolder = QStringLiteral("/usr/share/color/icc/");
const QString kChartFolder = QStringLiteral("/usr/share/color/argyll/ref/");

bool g_failed = false;

void fail(const QString& message)
{
    std::fprintf(stderr, "zelvo-sampledata: %s\n", qPrintable(message));
    g_failed = true;
}

bool saveFile(const QString& path, const QByteArray& bytes)
{
    if (!AtomicFile::write(path, bytes)) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

QString threeDigits(int v)
{
    return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
}
QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// The light reflectance value with a decimal comma, one decimal.
QString lrvText(double L)
{
    QString t = QString::number(100.0 * yFromL(L), 'f', 1);
    t.replace(u'.', u',');
    return t;
}

struct Entry {
    QString name;  // the whole name field
    double L, a, b;
};

QByteArray collectionFile(const QByteArray& kindString, const QString& nameString, bool listed,
                          const std::vector<Entry>& entries)
{
    BinaryWriter w;
    CollectionFile::writeHeader(w, kindString, nameString.toUtf8(), listed);
    for (const Entry& e : entries)
        CollectionFile::writeRecord(w, e.name.toUtf8(), float(e.L), float(e.a), float(e.b));
    return w.bytes();
}

// Name string with a foreign-language part first, as the files of the program carry it.
QString nameString(const QString& german, const QString& english, const QString& description)
{
    return QStringLiteral("English_%1 German_%2:%3").arg(english, german, description);
}

// ---- CMYK books from characterization data -------------------------------------

struct ChartLayout {
    int columns;      // patches per row
    int rowsPerPage;  // rows per chart page
};

bool writeBook(const QString& folder, const QString& fileName, const QString& ti3, const ChartLayout& layout,
               const QString& german, const QString& english, const QString& description, bool listed)
{
    CgatsTable t;
    if (!readCgats(kIccFolder + ti3, t)) {
        fail(QStringLiteral("cannot read %1").arg(ti3));
        return false;
    }
    const int c = t.column("CMYK_C"), m = t.column("CMYK_M"), y = t.column("CMYK_Y"), k = t.column("CMYK_K");
    const int l = t.column("LAB_L"), a = t.column("LAB_A"), b = t.column("LAB_B");
    if (c < 0 || m < 0 || y < 0 || k < 0 || l < 0 || a < 0 || b < 0) {
        fail(QStringLiteral("%1 lacks CMYK or Lab fields").arg(ti3));
        return false;
    }
    std::vector<Entry> entries;
    int index = 0;
    for (const QStringList& row : t.rows) {
        if (row.size() < t.fields.size())
            continue;
        const int perPage = layout.columns * layout.rowsPerPage;
        const int page = index / perPage + 1;
        const int rowNo = (index % perPage) / layout.columns + 1;
        const int col = index % layout.columns + 1;
        ++index;
        auto pct = [&](int i) { return std::clamp(int(std::lround(row[i].toDouble())), 0, 100); };
        const QString code = threeDigits(page) + threeDigits(rowNo) + threeDigits(col) + threeDigits(pct(c)) +
                             threeDigits(pct(m)) + threeDigits(pct(y)) + threeDigits(pct(k));
        entries.push_back({code, row[l].toDouble(), row[a].toDouble(), row[b].toDouble()});
    }
    return saveFile(folder + u'/' + fileName, collectionFile("kvt\x05" "CMYK Messdaten",
                                                             nameString(german, english, description), listed, entries));
}

// ---- Profile-based data ----------------------------------------------------------

class PrintProfile {
public:
    explicit PrintProfile(const QString& iccPath)
    {
        cmyk_ = cmsOpenProfileFromFile(iccPath.toLocal8Bit().constData(), "r");
        lab_ = cmsCreateLab4Profile(cmsD50_xyY());
        if (cmyk_ && lab_)
            toLab_ = cmsCreateTransform(cmyk_, TYPE_CMYK_DBL, lab_, TYPE_Lab_DBL, INTENT_ABSOLUTE_COLORIMETRIC,
                                        cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
    }
    ~PrintProfile()
    {
        if (toLab_)
            cmsDeleteTransform(toLab_);
        if (lab_)
            cmsCloseProfile(lab_);
        if (cmyk_)
            cmsCloseProfile(cmyk_);
    }
    bool ok() const { return toLab_ != nullptr; }
    // CMYK percentages to La*b* (D50) as the print would measure.
    cmsCIELab lab(double c, double m, double y, double k) const
    {
        const double in[4] = {c, m, y, k};
        cmsCIELab out{};
        cmsDoTransform(toLab_, in, &out, 1);
        return out;
    }

private:
    cmsHPROFILE cmyk_ = nullptr;
    cmsHPROFILE lab_ = nullptr;
    cmsHTRANSFORM toLab_ = nullptr;
};

const int kGrid[16] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};

bool writeConversionBook(const QString& folder, const PrintProfile& profile)
{
    BinaryWriter w;
    CollectionFile::writeHeader(w, "kvt\x05" "CMYK nach Lab",
                                nameString("KVT", "KVT", "Offsetdruck auf gestrichenem Papier").toUtf8(), false);
    // Record number = 4096 * yellow step + 256 * black step + 16 * magenta step + cyan step.
    for (int y = 0; y < 16; ++y)
        for (int k = 0; k < 16; ++k)
            for (int m = 0; m < 16; ++m)
                for (int c = 0; c < 16; ++c) {
                    const cmsCIELab lab = profile.lab(kGrid[c], kGrid[m], kGrid[y], kGrid[k]);
                    w.writeSingle(float(lab.L));
                    w.writeSingle(float(lab.a));
                    w.writeSingle(float(lab.b));
                }
    return saveFile(folder + QStringLiteral("/KVT.vtq"), w.bytes());
}

// CMYK atlas: cyan, magenta, yellow in steps of 10 %, black in eight steps.
// Codes of 19 characters: page (three digits), row, column, then C, M, Y, K.
bool writeCMYKAtlas(const QString& folder, const PrintProfile& profile)
{
    const int blacks[8] = {0, 10, 20, 30, 40, 60, 80, 100};
    std::vector<Entry> entries;
    for (int ki = 0; ki < 8; ++ki)
        for (int yi = 0; yi <= 10; ++yi)
            for (int mi = 0; mi <= 10; ++mi)
                for (int ci = 0; ci <= 10; ++ci) {
                    const int page = ki * 11 + yi + 1;
                    const cmsCIELab lab = profile.lab(ci * 10, mi * 10, yi * 10, blacks[ki]);
                    const QString code = threeDigits(page) + twoDigits(mi + 1) + twoDigits(ci + 1) +
                                         threeDigits(ci * 10) + threeDigits(mi * 10) + threeDigits(yi * 10) +
                                         threeDigits(blacks[ki]);
                    entries.push_back({code, lab.L, lab.a, lab.b});
                }
    return saveFile(folder + QStringLiteral("/Zelvo CMYK Atlas.vtq"),
                    collectionFile("kvt\x05" "CMYK Atlas",
                                   nameString("Zelvo CMYK Atlas", "Zelvo CMYK atlas", "Bilderdruck"), true,
                                   entries));
}

// RGB atlas: 22 levels per channel, printed through a plain separation with
// partial black replacement on the coated offset press. Codes of 15 characters:
// page, row and column in two digits (red, green, blue level + 1), then R, G, B.
bool writeRGBAtlas(const QString& folder, const PrintProfile& profile)
{
    std::vector<Entry> entries;
    const int levels = 22;
    for (int ri = 0; ri < levels; ++ri)
        for (int gi = 0; gi < levels; ++gi)
            for (int bi = 0; bi < levels; ++bi) {
                const int r = int(std::lround(ri * 255.0 / (levels - 1)));
                const int g = int(std::lround(gi * 255.0 / (levels - 1)));
                const int b = int(std::lround(bi * 255.0 / (levels - 1)));
                const double c0 = 1 - r / 255.0, m0 = 1 - g / 255.0, y0 = 1 - b / 255.0;
                const double k = 0.7 * std::min({c0, m0, y0});
                auto ink = [&](double v) { return k >= 1 ? 0.0 : 100.0 * (v - k) / (1 - k); };
                const cmsCIELab lab = profile.lab(ink(c0), ink(m0), ink(y0), 100.0 * k);
                const QString code = twoDigits(ri + 1) + twoDigits(gi + 1) + twoDigits(bi + 1) + threeDigits(r) +
                                     threeDigits(g) + threeDigits(b);
                entries.push_back({code, lab.L, lab.a, lab.b});
            }
    return saveFile(folder + QStringLiteral("/Zelvo RGB Atlas.vtq"),
                    collectionFile("rgb\x05" "RGB Atlas",
                                   nameString("Zelvo RGB Atlas", "Zelvo RGB atlas", "Bilderdruck"), true,
                                   entries));
}

// ---- Colour systems of our own design ----------------------------------------------

struct Designed {
    Entry entry;
    int hueIndex;  // -1 for the greys
    int L;
    int C;
};

// The maker's sample collection: 24 hues, lightness 30 to 90, chroma in steps of
// 10, every colour inside sRGB. Greys carry their label only; every colour has a
// light reflectance value, and every third chromatic one a Zelvo designation.
std::vector<Designed> zelvoMuster()
{
    std::vector<Designed> out;
    for (int L = 20; L <= 95; L += 5) {
        const QString label = QStringLiteral("ZM N.%1").arg(L);
        out.push_back({{label, double(L), 0.0, 0.0}, -1, L, 0});
    }
    int running = 0;
    for (int h = 0; h < 24; ++h)
        for (int L = 30; L <= 90; L += 10)
            for (int C = 15; C <= 105; C += 15) {
                const double rad = h * 15.0 * M_PI / 180.0;
                const double a = C * std::cos(rad), b = C * std::sin(rad);
                if (!insideSrgb(L, a, b))
                    break;
                const QString label =
                    QStringLiteral("ZM %1.%2.%3").arg(threeDigits(h * 15)).arg(L).arg(twoDigits(C));
                QString name = label + u'#' + lrvText(L) + u'#';
                if (++running % 3 == 0)
                    name += QStringLiteral("Zelvo %1-%2").arg(h + 1).arg(L / 10 * 10 + C / 10);
                out.push_back({{name, double(L), a, b}, h, L, C});
            }
    return out;
}

// Pastels: 12 hues, three light levels, four low chromas.
std::vector<Designed> zelvoPastell()
{
    std::vector<Designed> out;
    for (int h = 0; h < 12; ++h)
        for (int L : {82, 88, 93})
            for (int C : {6, 12, 18, 24}) {
                const double rad = (h * 30.0 + 10.0) * M_PI / 180.0;
                const double a = C * std::cos(rad), b = C * std::sin(rad);
                if (!insideSrgb(L, a, b))
                    continue;
                out.push_back({{QStringLiteral("P %1-%2-%3#%4#")
                                    .arg(h + 1)
                                    .arg(L)
                                    .arg(C)
                                    .arg(lrvText(L)),
                                double(L), a, b},
                               h, L, C});
            }
    return out;
}

std::vector<Entry> zelvoErdtoene()
{
    std::vector<Entry> out;
    int n = 0;
    for (int hue = 20; hue <= 100; hue += 10)
        for (int L = 25; L <= 75; L += 10)
            for (int C = 8; C <= 40; C += 8) {
                const double rad = hue * M_PI / 180.0;
                const double a = C * std::cos(rad), b = C * std::sin(rad);
                if (!insideSrgb(L, a, b))
                    continue;
                ++n;
                out.push_back({QStringLiteral("Erde %1#%2#Zelvo E%3").arg(threeDigits(n), lrvText(L)).arg(n),
                               double(L), a, b});
            }
    return out;
}

// Neutral, warm and cool greys from dark to light.
std::vector<Entry> zelvoGrautoene()
{
    std::vector<Entry> out;
    const struct {
        const char* tag;
        double hue;
        double chroma;
    } tints[] = {{"N", 0, 0}, {"W", 70, 4}, {"K", 250, 4}};
    for (const auto& tint : tints)
        for (int L = 15; L <= 95; L += 5) {
            const double rad = tint.hue * M_PI / 180.0;
            const double a = tint.chroma * std::cos(rad), b = tint.chroma * std::sin(rad);
            out.push_back({QStringLiteral("Grau %1 %2#%3#Zelvo G%1%2").arg(QLatin1String(tint.tag)).arg(L).arg(lrvText(L)),
                           double(L), a, b});
        }
    return out;
}

// ---- Colour systems from published data ---------------------------------------------

// Named screen colours: the colour names of /usr/share/X11/rgb.txt.
std::vector<Entry> screenColours()
{
    std::vector<Entry> out;
    QFile f(QStringLiteral("/usr/share/X11/rgb.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read /usr/share/X11/rgb.txt"));
        return out;
    }
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(u'!'))
            continue;
        const QStringList parts = line.simplified().split(u' ');
        if (parts.size() < 4)
            continue;
        const QString name = QStringList(parts.mid(3)).join(u' ');
        // The names with blanks repeat in one word ("ghost white", "GhostWhite").
        if (name.contains(u' '))
            continue;
        // The program's own conversion under its default working space (sRGB).
        CompleteColor colour;
        colour.SetTo(QStringLiteral("RGB"), parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), name);
        out.push_back({name + u'#' + lrvText(colour.L()) + u'#', colour.L(), colour.a, colour.b});
    }
    return out;
}

struct RefChart {
    const char* file;  // in /usr/share/color/argyll/ref/
    const char* displayName;
    const char* englishName;
    bool d65;  // XYZ relative to D65 (adapted to D50 before La*b*)
};

std::vector<Entry> refChart(const RefChart& chart)
{
    std::vector<Entry> out;
    CgatsTable t;
    if (!readCgats(kChartFolder + chart.file, t)) {
        fail(QStringLiteral("cannot read %1").arg(chart.file));
        return out;
    }
    const int id = t.has("SAMPLE_LOC") ? t.column("SAMPLE_LOC") : t.column("SAMPLE_ID");
    const int l = t.column("LAB_L"), a = t.column("LAB_A"), b = t.column("LAB_B");
    const int x = t.column("XYZ_X"), y = t.column("XYZ_Y"), z = t.column("XYZ_Z");
    for (const QStringList& row : t.rows) {
        if (row.size() < t.fields.size() || id < 0)
            continue;
        Lab lab;
        if (l >= 0 && a >= 0 && b >= 0) {
            lab = {row[l].toDouble(), row[a].toDouble(), row[b].toDouble()};
        } else if (x >= 0 && y >= 0 && z >= 0) {
            lab = labFromXYZ(row[x].toDouble() / 100.0, row[y].toDouble() / 100.0, row[z].toDouble() / 100.0,
                             chart.d65);
        } else {
            continue;
        }
        out.push_back({row[id] + u'#' + lrvText(lab.L) + u'#', lab.L, lab.a, lab.b});
    }
    return out;
}

// ---- Fans ---------------------------------------------------------------------

QByteArray fanBytes(const std::vector<std::vector<int>>& strips)
{
    BinaryWriter w;
    for (const auto& strip : strips) {
        for (int v : strip)
            w.writeInt16(int16_t(v));
        w.writeInt16(9999);
    }
    return w.bytes();
}

// A strip carries a handful of colours, as the cards of a real fan deck do,
// so that its chips stay wide enough to point at.
constexpr int kMinStrip = 5;
constexpr int kMaxStrip = 9;

// Cuts a run of colours into strips of kMinStrip to kMaxStrip colours, as even
// as possible (a run of at least kMinStrip colours always fits).
void appendStrips(std::vector<std::vector<int>>& strips, const std::vector<int>& run)
{
    const int64_t n = int64_t(run.size());
    const int64_t k = (n + kMaxStrip - 1) / kMaxStrip;
    for (int64_t s = 0; s < k; ++s)
        strips.emplace_back(run.begin() + s * n / k, run.begin() + (s + 1) * n / k);
}

// A designed collection as a fan: per hue, its chroma levels from grey to
// full, each lightest first; a level too short for a strip of its own joins
// its neighbour. The greys make the last strips. A fan file holds at least
// twelve strips.
std::vector<std::vector<int>> designedFan(const std::vector<Designed>& colours)
{
    std::map<int, std::map<int, std::vector<int>>> byHueAndChroma;
    for (int i = 0; i < int(colours.size()); ++i)
        byHueAndChroma[colours[i].hueIndex][colours[i].C].push_back(i);
    auto lightestFirst = [&](std::vector<int>& ids) {
        std::sort(ids.begin(), ids.end(), [&](int p, int q) { return colours[p].L > colours[q].L; });
    };
    std::vector<std::vector<int>> strips;
    auto addHue = [&](std::map<int, std::vector<int>>& levels) {
        std::vector<std::vector<int>> runs;
        for (auto& [chroma, ids] : levels) {
            lightestFirst(ids);
            if (!runs.empty() && (int(ids.size()) < kMinStrip || int(runs.back().size()) < kMinStrip))
                runs.back().insert(runs.back().end(), ids.begin(), ids.end());
            else
                runs.push_back(ids);
        }
        for (const auto& run : runs)
            appendStrips(strips, run);
    };
    for (auto& [hue, levels] : byHueAndChroma)
        if (hue >= 0)
            addHue(levels);
    if (byHueAndChroma.count(-1))
        addHue(byHueAndChroma[-1]);
    return strips;
}

// ---- Info -----------------------------------------------------------------------

// A description beside the picture-less collections, named after the collection file.
void writeInfoText(const QString& folder, const QString& fileBase, const QString& german, const QString& english)
{
    QDir().mkpath(folder + QStringLiteral("/Info"));
    saveFile(folder + QStringLiteral("/Info/") + fileBase + QStringLiteral(".txt"),
             QStringLiteral("[German]\n%1\n[English]\n%2\n").arg(german, english).toUtf8());
}

void writeSourceInfos(const QString& folder)
{
    writeInfoText(folder, QStringLiteral("KVT BOOK K"),
                  QStringLiteral("Messwerte für Offsetdruck auf gestrichenem Papier."),
                  QStringLiteral("Measurements of offset printing on coated paper."));
    writeInfoText(folder, QStringLiteral("KVT BOOK N"),
                  QStringLiteral("Messwerte für Offsetdruck auf ungestrichenem Papier."),
                  QStringLiteral("Measurements of offset printing on uncoated paper."));
    writeInfoText(folder, QStringLiteral("KVT BOOK Z"),
                  QStringLiteral("Messwerte für Coldset-Zeitungsdruck."),
                  QStringLiteral("Measurements of coldset printing on newsprint."));
    writeInfoText(folder, QStringLiteral("Zelvo CMYK Atlas"),
                  QStringLiteral("CMYK-Atlas in Schritten von 10 % für Cyan, Magenta und Gelb, acht Schwarzstufen; "
                                 "Farbwerte aus einem Profil des Offsetdrucks auf gestrichenem Papier."),
                  QStringLiteral("CMYK atlas in 10 % steps of cyan, magenta and yellow, eight black steps; "
                                 "colour values from a profile of offset printing on coated paper."));
    writeInfoText(folder, QStringLiteral("Zelvo RGB Atlas"),
                  QStringLiteral("RGB-Atlas mit 22 Stufen je Kanal, im Offsetdruck auf gestrichenem Papier."),
                  QStringLiteral("RGB atlas of 22 levels per channel, in offset printing on coated paper."));
    writeInfoText(folder, QStringLiteral("Bildschirmfarben"),
                  QStringLiteral("Benannte Bildschirmfarben, aus sRGB umgerechnet."),
                  QStringLiteral("Named screen colours, converted from sRGB."));
}

bool writeInfo(const QString& folder, const std::vector<Designed>& colours)
{
    QDir().mkpath(folder + QStringLiteral("/Info"));
    const QString text = QStringLiteral(
        "[German]\n"
        "Zelvo Muster ist die Musterkollektion von Zelvo: %1 Farben auf einem Raster aus Farbton, "
        "Helligkeit und Buntheit, alle im sRGB-Farbraum darstellbar. Zu jeder Farbe gehört ihr "
        "Hellbezugswert (HBW), zu vielen eine Zelvo-Bezeichnung.\n"
        "[English]\n"
        "Zelvo Muster is Zelvo's sample collection: %1 colours on a grid of hue, lightness and "
        "chroma, all of them inside sRGB. Every colour carries its light reflectance value, many a "
        "Zelvo designation.\n")
                             .arg(colours.size());
    if (!saveFile(folder + QStringLiteral("/Info/Zelvo Muster.txt"), text.toUtf8()))
        return false;

    QImage picture(180, 180, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    const int cells = 12, size = 15;
    // Rows: 12 hues (every second one); columns: lightness and chroma steps.
    for (int row = 0; row < cells; ++row) {
        std::vector<const Designed*> strip;
        for (const Designed& d : colours)
            if (d.hueIndex == row * 2)
                strip.push_back(&d);
        for (int col = 0; col < cells && col < int(strip.size()); ++col) {
            const Designed* d = strip[size_t(col) * strip.size() / cells];
            p.fillRect(col * size, row * size, size - 1, size - 1, srgbFromLab(d->entry.L, d->entry.a, d->entry.b));
        }
    }
    p.end();
    QByteArray jpg;
    QBuffer buffer(&jpg);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPG", 90)
        || !AtomicFile::write(folder + QStringLiteral("/Info/Zelvo Muster.jpg"), jpg)) {
        fail(QStringLiteral("cannot write the info picture"));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: zelvo-sampledata <application folder> <coated offset profile>\n");
        return 2;
    }
    ColorEngineSetup::BuildCMYKSTEPS();
    RGBSpaceConstants::BuildDefaultProfile(true);
    ColorEngineSetup::SetCalibrationCore();

    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Color Systems");
    if (!QDir().mkpath(folder + QStringLiteral("/Fans"))) {
        fail(QStringLiteral("cannot create %1").arg(folder));
        return 1;
    }

    // The four CMYK books: K coated, N uncoated, Z newsprint, H (harmonies) coated.
    const QString coated = QStringLiteral("Offsetdruck auf gestrichenem Papier");
    writeBook(folder, "KVT BOOK K.vtq", "FOGRA39L.ti3", {33, 49}, "Kunstdruck", "Coated", coated, true);
    writeBook(folder, "KVT BOOK N.vtq", "FOGRA29L.ti3", {33, 45}, "Naturpapier", "Uncoated",
              QStringLiteral("Offsetdruck auf ungestrichenem Papier"), true);
    writeBook(folder, "KVT BOOK Z.vtq", "TR002.ti3", {22, 22}, "Zeitungsdruck", "Newsprint", "Zeitungsdruck", true);
    writeBook(folder, "KVT BOOK H.vtq", "FOGRA39L.ti3", {33, 49}, "Harmonien", "Harmonies", coated, false);

    PrintProfile profile(QString::fromLocal8Bit(argv[2]));
    if (!profile.ok()) {
        fail(QStringLiteral("cannot open the profile %1").arg(argv[2]));
    } else {
        writeConversionBook(folder, profile);
        writeCMYKAtlas(folder, profile);
        writeRGBAtlas(folder, profile);
    }

    const std::vector<Designed> muster = zelvoMuster();
    std::vector<Entry> musterEntries;
    for (const Designed& d : muster)
        musterEntries.push_back(d.entry);
    auto writeSystem = [&](const QString& display, const QString& english, const QString& description,
                           const std::vector<Entry>& entries) {
        if (entries.empty()) {
            fail(QStringLiteral("no colours for %1").arg(display));
            return;
        }
        saveFile(folder + u'/' + display + QStringLiteral(".vtq"),
                 collectionFile("clf\x05" "Farbsystem", nameString(display, english, description), true, entries));
    };
    writeSystem("Zelvo Muster", "Zelvo samples", "Musterkollektion", musterEntries);
    const std::vector<Designed> pastell = zelvoPastell();
    std::vector<Entry> pastellEntries;
    for (const Designed& d : pastell)
        pastellEntries.push_back(d.entry);
    writeSystem("Zelvo Pastell", "Zelvo pastels", "Pastelltöne", pastellEntries);
    writeSystem(QStringLiteral("Zelvo Erdtöne"), "Zelvo earth", "Erdtöne", zelvoErdtoene());
    writeSystem(QStringLiteral("Zelvo Grautöne"), "Zelvo greys", "Grautöne", zelvoGrautoene());
    writeSystem("Bildschirmfarben", "Screen colours", "Benannte Bildschirmfarben", screenColours());

    const RefChart charts[] = {
        {"ColorChecker.cie", "Farbkarte Ahorn", "Maple chart", false},
        {"ColorCheckerPassport.cie", "Farbkarte Ahorn Reise", "Maple travel chart", false},
        {"QPcard_201.cie", "Farbkarte Birke 30", "Birch chart 30", true},
        {"QPcard_202.cie", "Farbkarte Birke 35", "Birch chart 35", false},
        {"SpyderChecker.cie", "Farbkarte Eiche 48", "Oak chart 48", true},
        {"SpyderChecker24.cie", "Farbkarte Eiche 24", "Oak chart 24", true},
        {"CMP_Digital_Target-4.cie", "Farbkarte Linde 570", "Linden chart 570", false},
    };
    for (const RefChart& chart : charts) {
        const std::vector<Entry> entries = refChart(chart);
        const QString display = QString::fromUtf8(chart.displayName);
        writeSystem(display, QString::fromUtf8(chart.englishName), QStringLiteral("Messwerte einer Farbkarte"),
                    entries);
        writeInfoText(folder, display,
                      QStringLiteral("Messwerte einer Farbkarte mit %1 Feldern.").arg(entries.size()),
                      QStringLiteral("Measured values of a colour chart with %1 patches.").arg(entries.size()));
    }

    // Fans: the maker's collection and its pastels.
    saveFile(folder + QStringLiteral("/Fans/Zelvo Muster.fan"), fanBytes(designedFan(muster)));
    saveFile(folder + QStringLiteral("/Fans/Zelvo Pastell.fan"), fanBytes(designedFan(pastell)));

    writeInfo(folder, muster);
    writeSourceInfos(folder);
    return g_failed ? 1 : 0;
}
