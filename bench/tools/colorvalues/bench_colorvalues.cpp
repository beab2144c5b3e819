// The colour-values window's work on every list selection (three book
// look-ups and the value texts; it runs on held arrow keys), and loading a
// 5,000-colour system into its list.
#include "../../controls/bench_app.h"
#include "controls/lists/RegisteredListBox.h"
#include "data/CSFiles.h"
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"
#include "tools/colorvalues/ColorValueTexts.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include "common/bench_support.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void setUp()
{
    static bool done = false;
    // Runs once per process. It loads the CMYK atlas from the sample folder, and the look-ups in
    // valueTexts search that atlas.
    if (done)
        return;
    done = true;
    benchsupport::setUpEngine();
    CSFiles::ReadCMYKAtlasValues(benchsupport::sampleFolder());
}

void BM_SelectionValueTexts(benchmark::State& state)
{
    setUp();
    // The fixed seed gives the same 256 colours on every run, and the loop cycles through them as
    // a held arrow key would move through a list.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> L(5, 95), ab(-60, 60);
    std::vector<EasyColor> colours;
    for (int i = 0; i < 256; ++i)
        colours.emplace_back(L(rng), ab(rng), ab(rng), QStringLiteral("Ton#12,5#Z 4"));
    size_t i = 0;
    for (auto _ : state) {
        // Each iteration works on a copy, so the stored colours stay the same for later rounds.
        EasyColor c = colours[i++ % colours.size()];
        const ColorValueTexts t = ColvalTexts::valueTexts(c, true, QStringLiteral("12,5"), QStringLiteral("Z 4"));
        benchmark::DoNotOptimize(t.labels[5].size());
    }
    // Reports the size of the book that was searched, for reading the time against.
    state.counters["book entries"] = double(CSFiles::Lab2CMYKArrayK.size());
}
BENCHMARK(BM_SelectionValueTexts)->Unit(benchmark::kMicrosecond);

// A collection file of n colours in the program's byte layout.
QString writeCollection(const QString& folder, int n)
{
    QByteArray out;
    // Strings take one length byte and then their bytes. Floats are written low byte first: 1.0f,
    // which is 0x3F800000, becomes 00 00 80 3F.
    auto putString = [&](const QByteArray& s) {
        out.append(char(s.size()));
        out.append(s);
    };
    auto putFloat = [&](float f) {
        quint32 u;
        std::memcpy(&u, &f, 4);
        for (int k = 0; k < 4; ++k)
            out.append(char(u >> (8 * k)));
    };
    putString("clf\x05");
    out.append(char(0x34));
    out.append(char(0x12));
    putString("German_Probe 5000");
    out.append(char(1));
    // Each record is a name and three floats. For i = 0 that is "Ton 0#12,5#Z 0" with 20, −25 and
    // −20, and the values repeat with periods 70, 50 and 40.
    for (int i = 0; i < n; ++i) {
        putString("Ton " + QByteArray::number(i) + "#12,5#Z " + QByteArray::number(i % 90));
        putFloat(float(20 + i % 70));
        putFloat(float(i % 50 - 25));
        putFloat(float(i % 40 - 20));
    }
    const QString path = folder + QStringLiteral("/probe.vtq");
    QFile f(path);
    // The path is returned even when the file could not be opened.
    if (f.open(QIODevice::WriteOnly))
        f.write(out);
    return path;
}

void BM_LoadSystemIntoList(benchmark::State& state)
{
    benchctl::app();
    setUp();
    // The temporary folder, and the file in it, is removed when the function returns.
    QTemporaryDir dir;
    const QString path = writeCollection(dir.path(), int(state.range(0)));
    RegisteredListBox list;
    list.resize(206, 450);
    std::vector<CSFiles::ColorRow> rows;
    std::vector<EasyColor> colours;
    // The rows and colours vectors are declared outside the loop, so every iteration hands the
    // same two vectors to the reader.
    for (auto _ : state) {
        CSFiles::ReadSystemToListAndArray(path, rows, colours);
        list.setRows(rows);
        benchmark::DoNotOptimize(list.ListCount());
    }
}
BENCHMARK(BM_LoadSystemIntoList)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
