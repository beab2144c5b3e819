// The searches that run on every colour change: the three nearest colours of a
// collection, the harmony recompute and the CMYK book look-up.
//
// The nearest-colour benchmark times, in the same run, a plain baseline loop
// written here (structure of arrays, squared CIE94 textile difference without
// square roots, chroma precomputed, three best kept) and reports the real
// search's time over the baseline's as the counter "ratio".
#include "common/beside_baseline.h"
#include "engine/CMYKLookup.h"
#include "engine/ColorEngineSetup.h"
#include "engine/ColorHarmonies.h"
#include "engine/NextColors.h"
#include "engine/EngineTestSupport.h"
#include "engine/NearestPlainReading.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

CompleteColor sourceColour()
{
    CompleteColor c;
    c.SetTo("Lab", 52, 18, -23, "source");
    return c;
}

// A CMYK atlas of n patches (21-character codes, one in four without black), in
// random order or, adversarially, ordered from the farthest to the nearest so
// that every entry enters the three best.
std::vector<EasyColor> atlas(size_t n, bool adversarial, const CompleteColor& source)
{
    std::mt19937 gen(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> l(0, 100), ab(-80, 80);
    std::uniform_int_distribution<int> pct(0, 100), black(0, 3);
    std::vector<EasyColor> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const QString code = QString::number(i % 1000000).rightJustified(9, u'0') +
                             QString::number(pct(gen)).rightJustified(3, u'0') +
                             QString::number(pct(gen)).rightJustified(3, u'0') +
                             QString::number(pct(gen)).rightJustified(3, u'0') +
                             QString::number(black(gen) ? 20 : 0).rightJustified(3, u'0');
        v.emplace_back(l(gen), ab(gen), ab(gen), code);
    }
    if (adversarial)
        std::sort(v.begin(), v.end(), [&](const EasyColor& x, const EasyColor& y) {
            return source.DeltaE(x.L, x.a, x.b) > source.DeltaE(y.L, y.a, y.b);
        });
    return v;
}

// The baseline: what a plain, tight loop over the collection's values, laid
// out in arrays of their own in collection order, costs.
struct Best3 {
    double d[3] = {1e300, 1e300, 1e300};
    int i[3] = {-1, -1, -1};
};

struct PlainArrays {
    std::vector<double> L, a, b, C;
    std::vector<std::uint8_t> hasBlack;
    explicit PlainArrays(const std::vector<EasyColor>& colours)
    {
        for (const EasyColor& e : colours) {
            L.push_back(e.L);
            a.push_back(e.a);
            b.push_back(e.b);
            C.push_back(std::sqrt(double(e.a) * e.a + double(e.b) * e.b));
            hasBlack.push_back(CompareColor::containsBlack(e.Name) ? 1 : 0);
        }
    }
    size_t size() const { return L.size(); }
};

Best3 baselineSearch(const PlainArrays& t, double L1, double a1, double b1, bool skipBlack)
{
    const double C1 = std::sqrt(a1 * a1 + b1 * b1);
    const double sc = 1.0 + 0.048 * C1, sh = 1.0 + 0.014 * C1;
    const double kC = 1.0 / (sc * sc), kH = 1.0 / (sh * sh);
    Best3 r;
    const size_t n = t.size();
    for (size_t k = 0; k < n; ++k) {
        if (skipBlack && t.hasBlack[k])
            continue;
        const double dL = L1 - t.L[k], da = a1 - t.a[k], db = b1 - t.b[k], dC = C1 - t.C[k];
        const double d = dL * dL * 0.25 + dC * dC * kC + std::fabs(da * da + db * db - dC * dC) * kH;
        if (d > r.d[2])
            continue;
        if (d > r.d[1]) {
            r.d[2] = d, r.i[2] = int(k);
        } else if (d > r.d[0]) {
            r.d[2] = r.d[1], r.i[2] = r.i[1];
            r.d[1] = d, r.i[1] = int(k);
        } else {
            r.d[2] = r.d[1], r.i[2] = r.i[1];
            r.d[1] = r.d[0], r.i[1] = r.i[0];
            r.d[0] = d, r.i[0] = int(k);
        }
    }
    return r;
}

// Runs `search` beside the plain loop and reports the ratio of the two times
// and the loop's time a call.
template <class Search>
void againstPlainLoop(benchmark::State& state, Search search, const PlainArrays& plain, const CompleteColor& source,
                      bool noBlack)
{
    const double baselineSeconds = benchsupport::besideBaseline(state, search, [&] {
        benchmark::DoNotOptimize(baselineSearch(plain, source.L(), source.a, source.b, noBlack));
    });
    state.counters["baseline_us"] =
        benchmark::Counter(baselineSeconds * 1e6 / double(state.iterations()), benchmark::Counter::kDefaults);
}

// args: entries, no-black (0/1), adversarial order (0/1).
void BM_NearestThree(benchmark::State& state)
{
    resetEngine();
    const size_t n = size_t(state.range(0));
    const bool noBlack = state.range(1) != 0;
    const bool adversarial = state.range(2) != 0;
    const CompleteColor source = sourceColour();
    const auto colours = atlas(n, adversarial, source);
    const NextColors::SearchTarget target(&colours, NextColors::TargetKind::CMYKAtlas);
    const PlainArrays plain(colours);
    againstPlainLoop(
        state, [&] { benchmark::DoNotOptimize(NextColors::findNearest(source, target, noBlack)); }, plain, source,
        noBlack);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
}
BENCHMARK(BM_NearestThree)
    ->ArgsProduct({{1000, 10000, 65536}, {0, 1}, {0, 1}})
    ->ArgNames({"entries", "noBlack", "adversarial"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The search read step by step with the CompareColor records: the cost before
// the laid-out search. Arg: entries.
void BM_NearestThree_PlainReading(benchmark::State& state)
{
    resetEngine();
    const CompleteColor source = sourceColour();
    const auto colours = atlas(size_t(state.range(0)), false, source);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReading(source, colours, false));
}
BENCHMARK(BM_NearestThree_PlainReading)->Arg(65536)->Unit(benchmark::kMicrosecond);

// The whole search as the result panel runs it (ranks, result colours with
// their texts, the optimum) against the plain loop, in one run: "ratio" is the
// search's time over the loop's. Arg: entries.
void BM_FindNextColors(benchmark::State& state)
{
    resetEngine();
    const size_t n = size_t(state.range(0));
    const CompleteColor source = sourceColour();
    const auto colours = atlas(n, false, source);
    const NextColors::SearchTarget target(&colours, NextColors::TargetKind::CMYKAtlas);
    const PlainArrays plain(colours);
    againstPlainLoop(
        state,
        [&] {
            NextColors::FindNextColors(source, target, false);
            benchmark::DoNotOptimize(NextColors::NextResults[0]);
        },
        plain, source, false);
}
BENCHMARK(BM_FindNextColors)->Arg(1000)->Arg(65536)->Arg(262144)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The fixed part of every search, whatever the collection's size: the three
// result colours with their texts and the optimum, from ranks already found.
void BM_FindNextColors_FixedPart(benchmark::State& state)
{
    resetEngine();
    const CompleteColor source = sourceColour();
    const auto colours = atlas(1000, false, source);
    const NextColors::SearchTarget target(&colours, NextColors::TargetKind::CMYKAtlas);
    const NextColors::Ranks ranks = NextColors::findNearest(source, target, false);
    for (auto _ : state) {
        NextColors::Outcome outcome = NextColors::resultsOf(ranks, target);
        NextColors::TryOptimum(outcome, source.a, source.b, target.kind());
        benchmark::DoNotOptimize(outcome.optimum);
    }
}
BENCHMARK(BM_FindNextColors_FixedPart)->Unit(benchmark::kMicrosecond);

// Laying a collection out for the search, once per collection.
void BM_PrepareTarget(benchmark::State& state)
{
    resetEngine();
    const auto colours = atlas(size_t(state.range(0)), false, sourceColour());
    for (auto _ : state) {
        NextColors::SearchTarget target(&colours, NextColors::TargetKind::CMYKAtlas);
        benchmark::DoNotOptimize(target.byLightness(false).data());
    }
}
BENCHMARK(BM_PrepareTarget)->Arg(65536)->Unit(benchmark::kMicrosecond);

std::vector<EasyColor> collection(size_t n)
{
    std::mt19937 gen(unsigned(n) + 5);
    std::uniform_real_distribution<double> l(5, 98), ab(-70, 70);
    std::vector<EasyColor> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i)
        v.emplace_back(l(gen), ab(gen), ab(gen), QStringLiteral("Tone %1").arg(i));
    return v;
}

// All three kinds at their largest counts, real colours on: one colour change in
// the harmonies window, which lays its collection out for matching once.
void BM_HarmonyRecompute(benchmark::State& state)
{
    resetEngine();
    const auto colours = collection(size_t(state.range(0)));
    const ColorHarmonies::MatchTarget target(&colours);
    CompleteColor input;
    input.SetTo("HLC", 35, 58, 42, "input");
    ColorHarmonies::DoReals = {true, true, true};
    for (auto _ : state) {
        ColorHarmonies::GetHueHarmonies(input, 20, target);
        ColorHarmonies::GetLightHarmonies(input, 29, 79, 15, target);
        ColorHarmonies::GetChromaHarmonies(input, 21, 88, 15, target);
    }
    benchmark::DoNotOptimize(ColorHarmonies::deltaEC.data());
}
BENCHMARK(BM_HarmonyRecompute)->Arg(500)->Arg(2000)->Arg(10000)->Arg(65536)->Unit(benchmark::kMillisecond);

// Laying a collection out for matching, once per collection.
void BM_HarmonyMatchTarget(benchmark::State& state)
{
    resetEngine();
    const auto colours = collection(size_t(state.range(0)));
    for (auto _ : state) {
        const ColorHarmonies::MatchTarget target(&colours);
        benchmark::DoNotOptimize(target.size());
    }
}
BENCHMARK(BM_HarmonyMatchTarget)->Arg(65536)->Unit(benchmark::kMillisecond);

std::vector<EasyColor> book(size_t n)
{
    std::mt19937 gen(unsigned(n) + 9);
    std::uniform_real_distribution<double> l(15, 96), ab(-60, 80);
    std::uniform_int_distribution<int> pct(0, 100);
    std::vector<EasyColor> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        QString code = QString::number(i).rightJustified(9, u'0');
        for (int k = 0; k < 4; ++k)
            code += QString::number(pct(gen)).rightJustified(3, u'0');
        v.emplace_back(l(gen), ab(gen), ab(gen), code);
    }
    return v;
}

// One look-up of a colour in a CMYK book: the plain scan (before) and the book
// laid out by L (after). Arg: patches.
std::vector<EasyColor> queries()
{
    std::mt19937 gen(77);
    std::uniform_real_distribution<double> l(0, 100), ab(-70, 70);
    std::vector<EasyColor> v;
    for (int i = 0; i < 64; ++i)
        v.emplace_back(l(gen), ab(gen), ab(gen), QStringLiteral("q"));
    return v;
}

void BM_Lab2CMYK_PlainScan(benchmark::State& state)
{
    resetEngine();
    const auto patches = book(size_t(state.range(0)));
    auto colours = queries();
    size_t q = 0;
    for (auto _ : state) {
        EasyColor& colour = colours[q++ % colours.size()];
        ColorEngineSetup::searchBook(patches, colour);
        benchmark::DoNotOptimize(colour.Cyan);
    }
}
BENCHMARK(BM_Lab2CMYK_PlainScan)->Arg(1617)->Arg(65536)->Unit(benchmark::kMicrosecond);

void BM_Lab2CMYK_LaidOut(benchmark::State& state)
{
    resetEngine();
    CMYKBooks::Lab2CMYKArrayK = book(size_t(state.range(0)));
    auto colours = queries();
    ColorEngineSetup::Lab2CMYK_K(colours[0]); // lays the book out
    size_t q = 0;
    for (auto _ : state) {
        EasyColor& colour = colours[q++ % colours.size()];
        ColorEngineSetup::Lab2CMYK_K(colour);
        benchmark::DoNotOptimize(colour.Cyan);
    }
    CMYKBooks::Lab2CMYKArrayK.clear();
}
BENCHMARK(BM_Lab2CMYK_LaidOut)->Arg(1617)->Arg(65536)->Unit(benchmark::kMicrosecond);

} // namespace
