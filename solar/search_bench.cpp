// Benchmarks of the two hot paths: one altitude, and the whole table of the
// typical run (Kalispell, 1995), with the altitude calls it makes per table;
// and the dearest table known, where the walk stops at a graze on two dates
// and each of them is scanned for its nearest crossing.
#include <benchmark/benchmark.h>

#include "core/test_records.h"
#include "solar/altitude.h"
#include "solar/search.h"

namespace korvex {
namespace {

Observation kalispell() {
    return observation(1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
}

void BM_SunAltitude(benchmark::State& state) {
    const Observation place = kalispell();
    ClockInstant instant{61, 7, 17};
    for (auto _ : state) {
        benchmark::DoNotOptimize(sunAltitude(place, instant));
        instant.minute = (instant.minute + 1) % 60;  // a new instant each time, as in the search
    }
}
BENCHMARK(BM_SunAltitude);

long long altitudeCalls = 0;
double countedAltitude(const Observation& observation, const ClockInstant& instant) {
    ++altitudeCalls;
    return sunAltitude(observation, instant);
}

/// Runs the whole search for one place and counts its altitude calls per
/// table (334 for the typical run).
void benchmarkTable(benchmark::State& state, const Observation& place) {
    altitudeCalls = 0;
    for (auto _ : state) {
        const EventTable table = computeEventTable(place, countedAltitude);
        benchmark::DoNotOptimize(table);
    }
    state.counters["altitudes"] =
        benchmark::Counter(static_cast<double>(altitudeCalls) / static_cast<double>(state.iterations()));
}

void BM_ComputeEventTable(benchmark::State& state) {
    benchmarkTable(state, kalispell());
}
BENCHMARK(BM_ComputeEventTable)->Unit(benchmark::kMicrosecond);

// The worst of 437532 tables when a grazing date was sampled minute by minute
// (latitudes every half degree from 90 S to 90 N, twelve longitude and zone
// pairs, every year 1980..2080): 83.5 N on a clock six hours east of the
// meridian, 1991.
void BM_ComputeEventTableWorstKnown(benchmark::State& state) {
    benchmarkTable(state, observation(1991, -360, 83.5, 0.0));
}
BENCHMARK(BM_ComputeEventTableWorstKnown)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace korvex

BENCHMARK_MAIN();
