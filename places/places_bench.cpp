// The place lookup as the dialogue makes it: a line fed byte by byte, then
// the search of the index, for a name with one place, for one of eight
// places that a qualifier chooses among, for a name in another language,
// with a state code, and for names not found, with and without names close
// to them.
#include <benchmark/benchmark.h>

#include <string>

#include "places/places.h"

namespace korvex {
namespace {

void benchmarkLookup(benchmark::State& state, const std::string& line) {
    for (auto _ : state) {
        PlaceQuery query;
        for (const char c : line) feedPlaceQuery(query, static_cast<unsigned char>(c));
        const PlaceLookup lookup = lookUpPlace(query);
        benchmark::DoNotOptimize(lookup);
    }
}

void BM_FindPlace(benchmark::State& state) {
    benchmarkLookup(state, "Haifa");
}
BENCHMARK(BM_FindPlace);

void BM_FindPlaceQualified(benchmark::State& state) {
    benchmarkLookup(state, "Springfield, Oregon");
}
BENCHMARK(BM_FindPlaceQualified);

void BM_FindPlaceTranslated(benchmark::State& state) {
    benchmarkLookup(state, "M\xC3\xBCnchen");
}
BENCHMARK(BM_FindPlaceTranslated);

void BM_FindPlaceStateCode(benchmark::State& state) {
    benchmarkLookup(state, "Kalispell, MT");
}
BENCHMARK(BM_FindPlaceStateCode);

void BM_FindPlaceNotFound(benchmark::State& state) {
    benchmarkLookup(state, "Xyzzyville");
}
BENCHMARK(BM_FindPlaceNotFound);

void BM_FindPlaceCloseNames(benchmark::State& state) {
    benchmarkLookup(state, "Chicgo");
}
BENCHMARK(BM_FindPlaceCloseNames);

}  // namespace

}  // namespace korvex
