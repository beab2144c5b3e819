// The colour fan: the shared tables and masks, taking twelve strips, and one
// animation tick (mouse read, update, redraw) while a petal opens.
#include "../controls/bench_app.h"
#include "colourinput/FanGeometry.h"
#include "colourinput/FanSelector.h"
#include "colourinput/cvFanSelector.h"
#include "controls/pictures/FanShape.h"
#include "controls/platform/Platform.h"
#include "data/Fan.h"
#include "data/test_fan_support.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A started fan control over a fan of 30 strips of 9 chips.
struct Sample {
    std::vector<EasyColor> colours = fantest::makeSystem(30 * 9);
    Fan fan{&colours};
    std::unique_ptr<FanSelector::cvFanSelector> control;
    Sample()
    {
        benchctl::app();
        FanSelector::Init();
        std::vector<int> values;
        for (int s = 0; s < 30; ++s) {
            for (int c = 0; c < 9; ++c)
                values.push_back(9 * s + c);
            values.push_back(9999);
        }
        fan.ReadFanBytes(fantest::fanBytes(values));
        control = std::make_unique<FanSelector::cvFanSelector>();
        control->setGeometry(0, 0, 320, 252);
        control->Start(fan);
    }
};

// What Init builds: the hit colours, the 48 hit masks from the stored fold
// masks, and the angle tables.
void BM_FanInit(benchmark::State& state)
{
    benchctl::app();
    for (auto _ : state) {
        FanSelector::BuildMaskColors();
        FanSelector::BuildPetalMasks();
        FanSelector::BuildRadians();
        benchmark::DoNotOptimize(FanSelector::pMasks.data());
    }
}
BENCHMARK(BM_FanInit)->Unit(benchmark::kMillisecond);

// Drawing the 48 fold masks themselves (once per run, in the picture store).
void BM_FanFoldMasks(benchmark::State& state)
{
    for (auto _ : state)
        for (int p = 0; p < FanShape::kPetals; ++p)
            for (int s = 0; s < FanShape::kStates; ++s)
                benchmark::DoNotOptimize(FanShape::foldMask(p, s));
}
BENCHMARK(BM_FanFoldMasks)->Unit(benchmark::kMillisecond);

void BM_FanResetRanges(benchmark::State& state)
{
    Sample sample;
    for (auto _ : state)
        sample.control->ResetRanges(sample.fan);
}
BENCHMARK(BM_FanResetRanges)->Unit(benchmark::kMillisecond);

// One tick with the mouse on petal 6: the fan keeps re-opening between two petals.
void BM_FanTick(benchmark::State& state)
{
    Sample sample;
    FanSelector::cvFanSelector& control = *sample.control;
    QPoint mouse;
    Platform::setCursorPos([&] { return control.mapToGlobal(mouse); });
    // Two points far out on petals 6 and 2, where each lies on top.
    const QPoint a = FanGeometry::stripToFan(QPointF(130, 26), 6, 3, 320, 252).toPoint();
    const QPoint b = FanGeometry::stripToFan(QPointF(130, 26), 2, 3, 320, 252).toPoint();
    int n = 0;
    for (auto _ : state) {
        mouse = (n++ / 4) % 2 ? a : b;
        control.CheckMouse();
    }
    Platform::reset();
}
BENCHMARK(BM_FanTick)->Unit(benchmark::kMicrosecond);

} // namespace
