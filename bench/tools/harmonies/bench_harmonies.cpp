// The harmonies window on the largest sample colour system: opening it (the
// controls, loading the system, the three harmonies twice, first ideal then
// matched to real colours, and the lists and canvases), and one step of the
// lightness slider with real-colour matching (computation, list and canvas),
// and a new input colour (all three harmonies with their lists and canvases).
#include "colourinput/ColorInputPanel.h"
#include "common/bench_support.h"
#include "controls/bench_app.h"
#include "controls/platform/Platform.h"
#include "controls/sliders/hSlider.h"
#include "data/CSFiles.h"
#include "engine/CMYKLookup.h"
#include "tools/harmonies/wndHarmonies.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// Registers the sample colour systems and keeps the largest one only, so
// that the window opens on it. Its colour count is returned.
QString largest;

size_t setUp()
{
    static size_t count = 0;
    static bool done = false;
    if (done)
        return count;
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
        if (colours.size() > count) {
            count = colours.size();
            largest = it.key();
        }
    }
    const QString path = CSFiles::ColorSystems.value(largest);
    CSFiles::ColorSystems.clear();
    CSFiles::ColorSystems.insert(largest, path);
    Platform::setScreenSize([] { return QSize(1280, 1024); });
    return count;
}

void closeWindow(QWidget* w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenHarmoniesWindow(benchmark::State& state)
{
    const size_t colours = setUp();
    for (auto _ : state) {
        class wndHarmonies* w = wndHarmonies();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
    state.counters["colours"] = double(colours);
    state.SetLabel(largest.toStdString());
}
BENCHMARK(BM_OpenHarmoniesWindow)->Unit(benchmark::kMillisecond);

void BM_LightnessStepWithRealColours(benchmark::State& state)
{
    const size_t colours = setUp();
    class wndHarmonies* w = wndHarmonies();
    bool up = false;
    for (auto _ : state) {
        up = !up;
        w->sldLights->setValue(up ? 15 : 14);
    }
    state.counters["colours"] = double(colours);
    state.SetLabel(largest.toStdString());
    closeWindow(w);
}
BENCHMARK(BM_LightnessStepWithRealColours)->Unit(benchmark::kMillisecond);

void BM_NewInputColour(benchmark::State& state)
{
    const size_t colours = setUp();
    class wndHarmonies* w = wndHarmonies();
    const EasyColor a(55, 40, 20, QString()), b(70, -30, 45, QString());
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        w->inputColor->SetUserColor(flip ? a : b);
    }
    state.counters["colours"] = double(colours);
    state.SetLabel(largest.toStdString());
    closeWindow(w);
}
BENCHMARK(BM_NewInputColour)->Unit(benchmark::kMillisecond);

} // namespace
