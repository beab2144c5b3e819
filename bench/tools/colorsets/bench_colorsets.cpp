// The colour-sets window: opening it with two colour-system loads, one
// relayout of a screen-sized (maximised) window showing a 20-colour
// combination, a step of a drag on the window's size, and a full repaint of
// the picker list with its labels tested against the combination.
//
// Beside the relayout, two references of the same run: making, filling and
// showing one picture of the window's size (what one full-size picture costs
// on this machine), and the three frames built the former way (picture, mask
// and masked copy, each at the frame's full size).
#include "../../controls/bench_app.h"
#include "common/bench_support.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/Platform.h"
#include "controls/plates/FrameBox.h"
#include "data/Graphics.h"
#include "data/CSFiles.h"
#include "tools/colorsets/OrderStrip.h"
#include "tools/colorsets/wndDezideVeza.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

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
    // A screen of 1600 by 1000: the window may grow to it.
    Platform::setScreenSize([] { return QSize(1600, 1000); });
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

// Resizes the window and lets the resize arrive.
void resizeTo(class wndDezideVeza* w, int width, int height)
{
    w->resize(width, height);
    for (int i = 0; i < 100 && w->canvas->width() != width; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The 20-colour window as large as the whole screen (as a maximised window
// is), laid out for that size.
class wndDezideVeza* maximisedWithTwentyColours()
{
    setUp();
    class wndDezideVeza* w = windowWithTwentyColours();
    resizeTo(w, 1600, 1000);
    w->RedrawAll();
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
    class wndDezideVeza* w = maximisedWithTwentyColours();
    for (auto _ : state) {
        w->RedrawAll();
        benchmark::DoNotOptimize(w->ActivePicture.constBits());
    }
    state.counters["colours"] = double(w->lstOrder->ListCount());
    state.counters["client w"] = double(w->canvas->width());
    state.counters["client h"] = double(w->canvas->height());
    state.counters["picture w"] = double(w->ActivePicture.width());
    state.counters["picture h"] = double(w->ActivePicture.height());
    closeWindow(w);
}
BENCHMARK(BM_RelayoutMaximisedTwentyColours)->Unit(benchmark::kMillisecond);

// Reference: one transparent picture of the window's size, made, filled and
// drawn onto another once.
void BM_ReferenceOneScreenPicture(benchmark::State& state)
{
    QImage screen(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    for (auto _ : state) {
        QImage picture = NewPicture(1600, 1000);
        QPainter p(&screen);
        p.drawImage(0, 0, picture);
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_ReferenceOneScreenPicture)->Unit(benchmark::kMillisecond);

// The frames' part of the relayout: the maximised window's three frames built
// as they are now.
void BM_RelayoutFramesOnly(benchmark::State& state)
{
    class wndDezideVeza* w = maximisedWithTwentyColours();
    for (auto _ : state)
        for (FrameBox* frame : {w->gbCommands, w->gbTheMood, w->theSelector})
            frame->UpdateMe();
    closeWindow(w);
}
BENCHMARK(BM_RelayoutFramesOnly)->Unit(benchmark::kMillisecond);

// Reference: the maximised window's three frames, each built as a picture,
// a grey mask and the picture with that mask as alpha, all at full size.
void BM_ReferenceFramesAsFullMaskedPictures(benchmark::State& state)
{
    class wndDezideVeza* w = maximisedWithTwentyColours();
    FrameBox* const frames[] = {w->gbCommands, w->gbTheMood, w->theSelector};
    for (auto _ : state) {
        for (FrameBox* frame : frames) {
            QImage picture = NewPicture(frame->width(), frame->height());
            QImage mask = AppPictures::NewMask(frame->width(), frame->height());
            {
                Graphics g(picture);
                g.ClearRect(0, 0, picture.width(), picture.height());
                frame->DrawElements(&g, false);
            }
            {
                Graphics m(mask);
                frame->DrawElements(&m, true);
            }
            benchmark::DoNotOptimize(AppPictures::WithMask(picture, mask).constBits());
        }
    }
    closeWindow(w);
}
BENCHMARK(BM_ReferenceFramesAsFullMaskedPictures)->Unit(benchmark::kMillisecond);

// One step of a drag on the window's size: the controls follow, nothing is
// rendered (the relayout above runs once the size stays put).
void BM_DragStepTwentyColours(benchmark::State& state)
{
    setUp();
    class wndDezideVeza* w = windowWithTwentyColours();
    resizeTo(w, 1600, 1000);
    int step = 0;
    for (auto _ : state) {
        const int width = 1500 + (++step % 100);
        resizeTo(w, width, 1000);
    }
    closeWindow(w);
}
BENCHMARK(BM_DragStepTwentyColours)->Unit(benchmark::kMillisecond);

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

