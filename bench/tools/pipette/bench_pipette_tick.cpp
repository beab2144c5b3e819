// One tick of the pipette window while it samples: the 13 by 13 sample, the
// average, the magnified view and, as the colour changes on every tick, the
// swatch, the numbers, the colour record and the value list.
#include "controls/pipette/KeyState.h"
#include "controls/platform/Platform.h"
#include "controls/pipette/localePipette.h"
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"
#include "tools/pipette/wndPipette.h"
#include "controls/bench_app.h"

#include <QImage>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void BM_PipetteTick(benchmark::State& state)
{
    benchctl::app();
    ColorEngineSetup::BuildCMYKSTEPS();
    RGBSpaceConstants::BuildDefaultProfile(true);
    ColorEngineSetup::SetCalibrationCore();
    localePipette::pipetteAverage = int(state.range(0));
    Platform::ScopedFakes fakes;
    KeyState::setSource([](KeyState::Key) { return false; });
    int step = 0;
    Platform::setCursorPos([&step] { return QPoint(100 + step % 7, 100); });
    Platform::setScreenSampler([&step](const QRect& area) {
        QImage img(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb((x * 19 + step) & 0xFF, (y * 19) & 0xFF, (x * y + step * 3) & 0xFF));
        return img;
    });
    auto* w = new class wndPipette();
    w->tmrCatcher->stop();
    for (auto _ : state) {
        ++step;
        w->tmrCatcher_Action();
    }
    delete w;
}
BENCHMARK(BM_PipetteTick)->Arg(1)->Arg(11)->Unit(benchmark::kMicrosecond);

} // namespace

