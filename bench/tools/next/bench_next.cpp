// What the nearest-colour window does on every change of the source colour:
// the result panel's search over its target and its update (the half disc and
// the labels), over the sample CMYK atlas and over a colour system of 65,536
// colours; and one paint of the panel.
#include "../../controls/bench_app.h"
#include "common/bench_support.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "tools/next/NextControl.h"

#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    benchctl::app();
    benchsupport::setUpEngine();
    CSFiles::ReadCMYKAtlasValues(benchsupport::sampleFolder());
    CSFiles::ScanAllSystemsWithProgress(benchsupport::sampleFolder());
}

// Source colours spread over the colour space, the same for every run.
std::vector<CompleteColor> sources()
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> L(10, 95), ab(-70, 70);
    std::vector<CompleteColor> v(64);
    for (CompleteColor& c : v)
        c.SetTo(QStringLiteral("Lab"), L(rng), ab(rng), ab(rng), QStringLiteral("Quelle"));
    return v;
}

// A colour system file of n random colours.
QString writeSystem(const QString& folder, int n)
{
    QByteArray out = fixture::header("clf\x05", "German_Probe Gross");
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> L(0, 100), ab(-90, 90);
    for (int i = 0; i < n; ++i)
        fixture::record(out, "Ton " + QByteArray::number(i) + "#12,5#Z " + QByteArray::number(i % 90), L(rng), ab(rng),
                        ab(rng));
    return fixture::write(folder, QStringLiteral("gross.vtq"), out);
}

void runSourceChanges(benchmark::State& state, NextControl& panel)
{
    const std::vector<CompleteColor> colours = sources();
    size_t i = 0;
    for (auto _ : state) {
        panel.InitColor(colours[i++ % colours.size()]);
        benchmark::DoNotOptimize(panel.nextsPicture.constBits());
    }
    state.counters["entries"] = double(panel.theTarget.size());
}

// The sample CMYK atlas; arg: "Schwarzerzeugung" off (only entries without black).
void BM_SourceChange_SampleAtlas(benchmark::State& state)
{
    setUp();
    const QString atlas = QStringLiteral("Zelvo CMYK Atlas");
    if (!CSFiles::CMYKAtlases.contains(atlas)) {
        state.SkipWithError("the sample CMYK atlas is missing");
        return;
    }
    NextControl panel;
    panel.resize(324, 343);
    panel.open();
    panel.ChangeTarget(atlas, QStringLiteral("CMYK Atlanten"));
    panel.setWithoutBlack(state.range(0) != 0);
    runSourceChanges(state, panel);
}
BENCHMARK(BM_SourceChange_SampleAtlas)->Arg(0)->Arg(1)->ArgName("withoutBlack")->Unit(benchmark::kMillisecond);

// A colour system of n colours.
void BM_SourceChange_LargeSystem(benchmark::State& state)
{
    setUp();
    QTemporaryDir dir;
    const QString name = QStringLiteral("Probe Gross");
    CSFiles::ColorSystems.insert(name, writeSystem(dir.path(), int(state.range(0))));
    NextControl panel;
    panel.resize(324, 343);
    panel.open();
    panel.ChangeTarget(name, QStringLiteral("Farbsystem"));
    runSourceChanges(state, panel);
    CSFiles::ColorSystems.remove(name);
}
BENCHMARK(BM_SourceChange_LargeSystem)->Arg(65536)->ArgName("entries")->Unit(benchmark::kMillisecond);

// One paint of the panel: its face and the half disc.
void BM_PanelPaint(benchmark::State& state)
{
    setUp();
    NextControl panel;
    panel.resize(324, 343);
    panel.open();
    panel.InitColor(sources()[0]);
    QImage target(324, 343, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        panel.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PanelPaint)->Unit(benchmark::kMillisecond);

} // namespace
