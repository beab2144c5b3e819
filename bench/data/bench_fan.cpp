// Reading a fan file of 200 strips into strips of chips.
#include "data/Fan.h"

#include "data/BinaryReader.h"
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FanRead200Strips(benchmark::State& state)
{
    ColorEngineSetup::BuildCMYKSTEPS();
    RGBSpaceConstants::BuildDefaultProfile(true);
    ColorEngineSetup::SetCalibrationCore();
    std::vector<EasyColor> system;
    for (int i = 0; i < 1500; ++i)
        system.emplace_back(10.0 + (i * 7) % 85, -50.0 + (i * 13) % 100, -50.0 + (i * 29) % 100, QStringLiteral("F"));
    BinaryWriter w;
    for (int strip = 0; strip < 200; ++strip) {
        for (int chip = 0; chip < 7; ++chip)
            w.writeInt16(static_cast<int16_t>(chip == 3 && strip % 5 == 0 ? -1 : (strip * 7 + chip) % 1500));
        w.writeInt16(9999);
    }
    const QByteArray bytes = w.bytes();
    for (auto _ : state) {
        Fan fan(&system);
        fan.ReadFanBytes(bytes);
        benchmark::DoNotOptimize(fan.Ranges.data());
    }
}
BENCHMARK(BM_FanRead200Strips)->Unit(benchmark::kMicrosecond);

} // namespace
