#pragma once
// A piece of work timed beside its plain baseline: in every iteration of a
// benchmark with manual time the work runs and then the baseline, and the
// iteration's time is the work's. Sets the counter "ratio" (work / baseline)
// and returns the baseline's time in all, in seconds.
#include <benchmark/benchmark.h>

#include <chrono>

namespace benchsupport {

template <class Work, class Baseline>
double besideBaseline(benchmark::State& state, Work work, Baseline baseline)
{
    using Clock = std::chrono::steady_clock;
    double workSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        work();
        const auto t1 = Clock::now();
        baseline();
        const auto t2 = Clock::now();
        const double spent = std::chrono::duration<double>(t1 - t0).count();
        workSeconds += spent;
        baselineSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(spent);
    }
    state.counters["ratio"] = baselineSeconds > 0 ? workSeconds / baselineSeconds : 0;
    return baselineSeconds;
}

} // namespace benchsupport
