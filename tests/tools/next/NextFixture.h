#pragma once
// Small collections of our own for the nearest-colour tests: a colour system
// (one name looks like an atlas code with black), an empty colour system, a
// CMYK atlas with and without black, an RGB atlas; the engine in its start
// state and the seams reset after each test.
#include "common/ModuleRestore.h"
#include "common/QtPrinters.h"
#include "controls/platform/Platform.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "engine/EngineTestSupport.h"
#include "engine/NextColors.h"
#include "engine/NumberFormat.h"
#include "tools/next/NextControl.h"

#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

namespace nextfixture {

struct Entry {
    const char* name;
    float L, a, b;
};

inline QByteArray collection(const QByteArray& kind, const QByteArray& name, std::initializer_list<Entry> entries)
{
    QByteArray out = fixture::header(kind + "\x05", "German_" + name);
    for (const Entry& e : entries)
        fixture::record(out, e.name, e.L, e.a, e.b);
    return out;
}

// The colour system "Probe Farben". "Ton mit Nummer 045" is 18 characters long
// and ends in digits other than 000, as a CMYK atlas code with black would.
inline constexpr Entry kSystem[] = {
    {"Rot", 50, 60, 40},         {"Rotbraun", 45, 45, 35}, {"Ton mit Nummer 045", 50, 58, 41},
    {"Grün", 60, -50, 40},       {"Blau", 40, 10, -60},    {"Grau", 50, 0, 0},
    {"Rosa", 70, 30, 5},
};
// The CMYK atlas "Probe Atlas": page, row, column (two digits each), then C, M,
// Y, K (three digits each).
inline constexpr Entry kAtlas[] = {
    {"010101000080060000", 50, 60, 40},
    {"010102000080060020", 50, 59.5f, 40},
    {"020301010070050000", 48, 55, 38},
    {"020302090010010000", 40, 10, -60},
    {"030405000075055010", 50, 60.5f, 40.5f},
};
// The RGB atlas "Probe RGB": page, row, column, then R, G, B.
inline constexpr Entry kRgbAtlas[] = {
    {"010203255000000", 53, 80, 67},
    {"010204250010010", 52, 78, 64},
    {"020101000000255", 32, 79, -108},
};

class Collections : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetEngine();
        NextColors::reset();
        const QString folder = dir.path() + QStringLiteral("/Color Systems");
        QByteArray system = fixture::header("clf\x05", "German_Probe Farben");
        for (const Entry& e : kSystem)
            fixture::record(system, e.name, e.L, e.a, e.b);
        fixture::write(folder, "farben.vtq", system);
        fixture::write(folder, "leer.vtq", fixture::header("clf\x05", "German_Leer"));
        QByteArray atlas = fixture::header("kvt\x05", "German_Probe Atlas");
        for (const Entry& e : kAtlas)
            fixture::record(atlas, e.name, e.L, e.a, e.b);
        fixture::write(folder, "atlas.vtq", atlas);
        QByteArray rgb = fixture::header("rgb\x05", "German_Probe RGB");
        for (const Entry& e : kRgbAtlas)
            fixture::record(rgb, e.name, e.L, e.a, e.b);
        fixture::write(folder, "rgb.vtq", rgb);
        fixture::write(folder, "zwei.vtq", collection("clf", "Zwei", {{"Eins", 50, 10, 10}, {"Zwei", 60, 10, 10}}));
        // One colour just above 0 degrees of hue.
        fixture::write(folder, "einer.vtq", collection("clf", "Einer", {{"Fast Rot", 50, 60, 0.2f}}));
        fixture::write(folder, "leeratlas.vtq", fixture::header("kvt\x05", "German_Leerer Atlas"));
        CSFiles::CSystemsFolder = folder;
        CSFiles::ScanAllSystemsWithProgress(folder);
    }
    void TearDown() override { NextColors::reset(); }

    static CompleteColor lab(double L, double a, double b, const QString& name = QStringLiteral("Quelle"))
    {
        CompleteColor c;
        c.SetTo(QStringLiteral("Lab"), L, a, b, name);
        return c;
    }

    Platform::ScopedFakes fakes;
    CollectionsRestore collections;
    WorkingSpaceRestore workingSpace;
    DisplayLocaleRestore locale;
    QTemporaryDir dir;
};

// The collections and a result panel of the nearest-colour window's size, opened.
class PanelOnCollections : public Collections {
protected:
    void SetUp() override
    {
        Collections::SetUp();
        panel = std::make_unique<NextControl>();
        panel->resize(324, 343);
        panel->open();
    }
    void TearDown() override
    {
        panel.reset();
        Collections::TearDown();
    }

    std::unique_ptr<NextControl> panel;
};

} // namespace nextfixture
