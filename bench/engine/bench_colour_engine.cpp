// Colour engine: difference searches, first screen colours, setters.
#include "engine/ColorEngineSetup.h"
#include "engine/CompleteColor.h"
#include "engine/DeltaE.h"
#include "engine/EasyColor.h"
#include "engine/RGBSpaceConstants.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

void setUpEngine()
{
    ColorEngineSetup::BuildCMYKSTEPS();
    RGBSpaceConstants::Observer = 0;
    RGBSpaceConstants::BuildDefaultProfile(true);
    ColorEngineSetup::SetCalibrationCore();
}

struct Lab {
    double L, a, b;
};

std::vector<Lab> randomLabs(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> l(0, 100), ab(-100, 100);
    std::vector<Lab> v(n);
    for (Lab& c : v)
        c = {l(gen), ab(gen), ab(gen)};
    return v;
}

void BM_DeltaE_65536Pairs(benchmark::State& state)
{
    setUpEngine();
    const auto first = randomLabs(65536, 1);
    const auto second = randomLabs(65536, 2);
    for (auto _ : state) {
        double best = 1e300;
        for (size_t i = 0; i < first.size(); ++i) {
            const double d = ColorDifference::DeltaE(first[i].L, first[i].a, first[i].b, second[i].L, second[i].a,
                                                     second[i].b);
            if (d < best)
                best = d;
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 65536);
}
BENCHMARK(BM_DeltaE_65536Pairs);

// One complete colour measured against a collection, as a nearest-colour search does.
void BM_CompleteColorDeltaE_65536(benchmark::State& state)
{
    setUpEngine();
    const auto labs = randomLabs(65536, 3);
    std::vector<EasyColor> book;
    book.reserve(labs.size());
    for (const Lab& c : labs)
        book.emplace_back(c.L, c.a, c.b, QString());
    CompleteColor target;
    target.SetTo("Lab", 55, 12, -20, "");
    for (auto _ : state) {
        double best = 1e300;
        for (const EasyColor& e : book) {
            const double d = target.DeltaE(e.L, e.a, e.b);
            if (d <= best)
                best = d;
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 65536);
}
BENCHMARK(BM_CompleteColorDeltaE_65536);

void BM_EasyColorFirstRGB_10000(benchmark::State& state)
{
    setUpEngine();
    const auto labs = randomLabs(10000, 4);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<EasyColor> entries;
        entries.reserve(labs.size());
        for (const Lab& c : labs)
            entries.emplace_back(c.L, c.a, c.b, QString());
        state.ResumeTiming();
        ColorValue sum = 0;
        for (const EasyColor& e : entries)
            sum += e.RGBColor();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 10000);
}
BENCHMARK(BM_EasyColorFirstRGB_10000);

void BM_CompleteColorSetTo(benchmark::State& state, const char* kind)
{
    setUpEngine();
    const auto labs = randomLabs(1024, 5);
    const QString k = QString::fromLatin1(kind);
    const bool rgb = k == QLatin1String("RGB");
    const bool hlc = k == QLatin1String("HLC");
    CompleteColor c;
    size_t i = 0;
    for (auto _ : state) {
        const Lab& v = labs[i++ & 1023];
        if (rgb)
            c.SetTo(k, (v.a + 100) * 1.275, v.L * 2.55, (v.b + 100) * 1.275, QString());
        else if (hlc)
            c.SetTo(k, (v.a + 100) * 1.8, v.L, v.b + 100, QString());
        else
            c.SetTo(k, v.L, v.a, v.b, QString());
        benchmark::DoNotOptimize(c.Red);
    }
}
BENCHMARK_CAPTURE(BM_CompleteColorSetTo, Lab, "Lab");
BENCHMARK_CAPTURE(BM_CompleteColorSetTo, HLC, "HLC");
BENCHMARK_CAPTURE(BM_CompleteColorSetTo, RGB, "RGB");

} // namespace
