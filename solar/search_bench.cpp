// Benchmarks of the two hot paths: one altitude, and the whole table of the
// typical run (Kalispell, 1995), with the altitude calls it makes per table.
#include <benchmark/benchmark.h>

#include "core/test_records.h"
#include "solar/altitude.h"
#include "solar/search.h"

namespace {

ObservationRecord kalispell() {
    return observation(1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE, 61, 7, 17);
}

void BM_SunAltitude(benchmark::State& state) {
    ObservationRecord record = kalispell();
    for (auto _ : state) {
        sunAltitude(record);
        benchmark::DoNotOptimize(record.altitude);
        stepMinuteForward(record);  // a new instant each time, as in the search
    }
}
BENCHMARK(BM_SunAltitude);

long long altitudeCalls = 0;
void countedAltitude(ObservationRecord& record) {
    ++altitudeCalls;
    sunAltitude(record);
}

void BM_ComputeEventTable(benchmark::State& state) {
    EventTable table;
    altitudeCalls = 0;
    for (auto _ : state) {
        ObservationRecord record = kalispell();
        computeEventTable(record, table, countedAltitude);
        benchmark::DoNotOptimize(table);
    }
    state.counters["altitudes"] =
        benchmark::Counter(static_cast<double>(altitudeCalls) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ComputeEventTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
