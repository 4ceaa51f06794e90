// The place lookup as the dialogue makes it: a line fed byte by byte, then
// the search of the index, for a name with one place and for one of eight
// places that a qualifier chooses among.
#include <benchmark/benchmark.h>

#include <string>

#include "places/places.h"

namespace {

void benchmarkLookup(benchmark::State& state, const std::string& line) {
    for (auto _ : state) {
        PlaceQuery query;
        for (const char c : line) feedPlaceQuery(query, static_cast<unsigned char>(c));
        Place place;
        const bool found = findPlace(query, place);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(place);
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

void BM_FindPlaceNotFound(benchmark::State& state) {
    benchmarkLookup(state, "Xyzzyville");
}
BENCHMARK(BM_FindPlaceNotFound);

}  // namespace
