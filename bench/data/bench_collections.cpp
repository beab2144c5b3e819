#include "data/CSFiles.h"

#include <benchmark/benchmark.h>

namespace {

QString sampleFolder()
{
    return qEnvironmentVariable("ZELVO_SAMPLE_HOME") + QStringLiteral("/Color Systems");
}

void BM_ScanSampleFolder(benchmark::State& state)
{
    for (auto _ : state) {
        CSFiles::ScanAllSystemsWithProgress(sampleFolder(), [](double v) { benchmark::DoNotOptimize(v); });
        benchmark::DoNotOptimize(CSFiles::ColorSystems.size());
    }
}
BENCHMARK(BM_ScanSampleFolder);

} // namespace
