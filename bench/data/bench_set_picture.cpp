// Drawing a colour-set combination of twenty colours at report size, for each view.
#include "data/MoodCombination.h"

#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void ensureGui()
{
    static int argc = 1;
    static char name[] = "bench_data";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

void BM_SetGetPicture543(benchmark::State& state)
{
    ensureGui();
    ColorEngineSetup::BuildCMYKSTEPS();
    RGBSpaceConstants::BuildDefaultProfile(true);
    ColorEngineSetup::SetCalibrationCore();
    MoodCombination combination(QStringLiteral("Kombination 1"));
    for (int i = 0; i < 20; ++i)
        combination.AddColor(MoodColor(QStringLiteral("Zelvo Muster"), i,
                                       EasyColor(30.0 + i * 3, 40.0 - i * 4, -30.0 + i * 3, QStringLiteral("F"))));
    combination.SetOrder(std::vector<int>{}, 3);
    const int view = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QImage img = combination.GetPicture(543, 543, view, false);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_SetGetPicture543)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace
