// The harmonies window on the largest sample colour system and on a generated
// system of 65,536 colours (argument 0 and 1): opening it, a new input colour
// (all three harmonies with real colours, their lists and canvases) and one
// step of the lightness slider (its harmony, list and canvas).
//
// Beside each figure, in the same run, the baseline: the same harmonies
// computed by the engine alone and matched to the collection by the plain
// loop (every colour of the collection for every position), counter
// "plain_ms"; "ratio" is the window's time over it.
#include "colourinput/ColorInputPanel.h"
#include "common/beside_baseline.h"
#include "common/bench_support.h"
#include "controls/bench_app.h"
#include "controls/platform/Platform.h"
#include "controls/sliders/hSlider.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "engine/ColorHarmonies.h"
#include "engine/HarmonyPlainMatching.h"
#include "tools/harmonies/wndHarmonies.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

const QString kGenerated = QStringLiteral("Zelvo Grossbestand");
QString largest;
size_t largestCount = 0;

// Registers the largest sample system and a generated one of 65,536 colours,
// and only those two.
void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    benchctl::app();
    benchsupport::setUpEngine();
    const QString folder = benchsupport::sampleFolder();
    CSFiles::ReadCMYKAtlasValues(folder);
    CSFiles::CSystemsFolder = folder;
    CSFiles::ScanAllSystemsWithProgress(folder);
    for (auto it = CSFiles::ColorSystems.cbegin(); it != CSFiles::ColorSystems.cend(); ++it) {
        std::vector<CSFiles::ColorRow> rows;
        std::vector<EasyColor> colours;
        CSFiles::ReadSystemToListAndArray(it.value(), rows, colours);
        if (colours.size() > largestCount) {
            largestCount = colours.size();
            largest = it.key();
        }
    }
    const QString path = CSFiles::ColorSystems.value(largest);
    static QTemporaryDir dir;
    std::mt19937 gen(65536);
    std::uniform_real_distribution<float> l(2, 98), ab(-90, 90);
    QByteArray bytes = fixture::header("clf", kGenerated.toUtf8());
    for (int i = 0; i < 65536; ++i)
        fixture::record(bytes, "Ton " + QByteArray::number(i), l(gen), ab(gen), ab(gen));
    CSFiles::ColorSystems.clear();
    CSFiles::ColorSystems.insert(largest, path);
    CSFiles::ColorSystems.insert(kGenerated, fixture::write(dir.path(), kGenerated + ".vtq", bytes));
    Platform::setScreenSize([] { return QSize(1280, 1024); });
}

QString systemOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? largest : kGenerated;
}

class wndHarmonies* openOn(const QString& system)
{
    class wndHarmonies* w = wndHarmonies();
    w->inputColor->pmSystems()->setCurrentText(system);
    return w;
}

void closeWindow(QWidget* w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The baseline of one kind (-1: all three) as the window would compute it now.
void plainHarmonies(const class wndHarmonies& w, int kind)
{
    using namespace ColorHarmonies;
    const std::vector<EasyColor>& collection = *w.inputColor->SysColors();
    HarmonySeries s;
    if (kind == -1 || kind == Hue) {
        s = computeHue(w.initColor, w.panel(Hue).count(), nullptr, false);
        plainMatching(s, collection);
        benchmark::DoNotOptimize(s.deltas.data());
    }
    if (kind == -1 || kind == Lightness) {
        const HarmonyPanel& p = w.panel(Lightness);
        s = computeLight(w.initColor, p.lowerBound(), p.upperBound(), p.count(), nullptr, false);
        plainMatching(s, collection);
        benchmark::DoNotOptimize(s.deltas.data());
    }
    if (kind == -1 || kind == Chroma) {
        const HarmonyPanel& p = w.panel(Chroma);
        s = computeChroma(w.initColor, p.lowerBound(), p.upperBound(), p.count(), nullptr, false);
        plainMatching(s, collection);
        benchmark::DoNotOptimize(s.deltas.data());
    }
}

// Times action beside the plain baseline of kind.
template <typename Action>
void runBesideBaseline(benchmark::State& state, class wndHarmonies* w, int kind, Action action)
{
    const double plainSeconds = benchsupport::besideBaseline(state, action, [&] { plainHarmonies(*w, kind); });
    state.counters["plain_ms"] = plainSeconds * 1e3 / double(state.iterations());
    state.counters["colours"] = double(w->inputColor->SysColors()->size());
}

void BM_OpenHarmoniesWindow(benchmark::State& state)
{
    setUp();
    for (auto _ : state) {
        class wndHarmonies* w = wndHarmonies();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
    state.counters["colours"] = double(largestCount);
    state.SetLabel(largest.toStdString());
}
BENCHMARK(BM_OpenHarmoniesWindow)->Unit(benchmark::kMillisecond);

void BM_NewInputColour(benchmark::State& state)
{
    setUp();
    class wndHarmonies* w = openOn(systemOf(state));
    const EasyColor a(55, 40, 20, QString()), b(70, -30, 45, QString());
    bool flip = false;
    runBesideBaseline(state, w, -1, [&] {
        flip = !flip;
        w->inputColor->SetUserColor(flip ? a : b);
    });
    state.SetLabel(systemOf(state).toStdString());
    closeWindow(w);
}
BENCHMARK(BM_NewInputColour)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LightnessStep(benchmark::State& state)
{
    setUp();
    class wndHarmonies* w = openOn(systemOf(state));
    bool up = false;
    runBesideBaseline(state, w, ColorHarmonies::Lightness, [&] {
        up = !up;
        w->panel(1).slider->setValue(up ? 15 : 14);
    });
    state.SetLabel(systemOf(state).toStdString());
    closeWindow(w);
}
BENCHMARK(BM_LightnessStep)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
