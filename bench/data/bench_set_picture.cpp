// Drawing a colour-set combination at report size, for each view.
#include "data/MoodCombinationPicture.h"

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

void BM_SetPicture543(benchmark::State& state)
{
    ensureGui();
    std::vector<QColor> colours;
    for (int i = 0; i < 20; ++i)
        colours.push_back(QColor::fromHsv(i * 18, 180, 200));
    const int view = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QImage img = MoodPicture::draw(colours, 3, 543, 543, view, false);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_SetPicture543)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace
