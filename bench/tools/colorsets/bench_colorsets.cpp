// The colour-sets window: opening it with two colour-system loads, one
// relayout of a maximised window showing a 20-colour combination (runs on
// every size change), and a full repaint of the picker list with its labels
// tested against the combination.
#include "../../controls/bench_app.h"
#include "common/bench_support.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/RegisteredListBox.h"
#include "data/CSFiles.h"
#include "tools/colorsets/OrderStrip.h"
#include "tools/colorsets/wndDezideVeza.h"

#include <QComboBox>
#include <QPixmap>
#include <QScreen>

#include <benchmark/benchmark.h>

namespace {

void setUp()
{
    static bool done = false;
    benchctl::app();
    if (done)
        return;
    done = true;
    benchsupport::setUpEngine();
    const QString folder = benchsupport::sampleFolder();
    qputenv("ZELVO_HOME", QFileInfo(folder).absolutePath().toUtf8());
    CSFiles::CSystemsFolder = folder;
    CSFiles::ScanAllSystemsWithProgress(folder);
}

// The largest sample colour system's entry in the popup.
int largestSystem(QComboBox* popup)
{
    int best = 0;
    qint64 size = -1;
    for (int i = 0; i < popup->count(); ++i) {
        const qint64 s = QFileInfo(CSFiles::ColorSystems.value(popup->itemText(i))).size();
        if (s > size) {
            size = s;
            best = i;
        }
    }
    return best;
}

// An open window with a 20-colour combination, the largest system in its picker.
class wndDezideVeza* windowWithTwentyColours()
{
    class wndDezideVeza* w = wndDezideVeza();
    w->show();
    QComboBox* popup = w->picker->pmSystems;
    popup->setCurrentIndex(largestSystem(popup));
    for (int row = 0; w->lstOrder->ListCount() < 20 && row < w->lstColors->ListCount(); ++row) {
        w->lstColors->setListIndex(row);
        if (w->pickerRowAddable())
            w->AddColor();
    }
    return w;
}

void closeWindow(QWidget* w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenWithTwoSystemLoads(benchmark::State& state)
{
    setUp();
    for (auto _ : state) {
        class wndDezideVeza* w = wndDezideVeza(); // loads the popup's start system
        w->show();
        QComboBox* popup = w->picker->pmSystems;
        popup->setCurrentIndex(largestSystem(popup)); // the second load
        benchmark::DoNotOptimize(w->lstColors->ListCount());
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWithTwoSystemLoads)->Unit(benchmark::kMillisecond);

void BM_RelayoutMaximisedTwentyColours(benchmark::State& state)
{
    setUp();
    class wndDezideVeza* w = windowWithTwentyColours();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    w->showMaximized();
    w->resize(std::max(screen.width(), 1600), std::max(screen.height(), 1000));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->RedrawAll();
        benchmark::DoNotOptimize(w->ActivePicture.constBits());
    }
    state.counters["colours"] = double(w->lstOrder->ListCount());
    state.counters["picture px"] = double(w->ActivePicture.width()) * w->ActivePicture.height();
    closeWindow(w);
}
BENCHMARK(BM_RelayoutMaximisedTwentyColours)->Unit(benchmark::kMillisecond);

void BM_PickerListFullRepaint(benchmark::State& state)
{
    setUp();
    class wndDezideVeza* w = windowWithTwentyColours();
    QWidget* viewport = w->lstColors->viewport();
    QPixmap target(viewport->size());
    for (auto _ : state) {
        viewport->render(&target);
        benchmark::DoNotOptimize(target.cacheKey());
    }
    state.counters["rows shown"] = double(viewport->height() / 16);
    closeWindow(w);
}
BENCHMARK(BM_PickerListFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
