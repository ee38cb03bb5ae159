// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a list file of realistic cards with readListFile, beside its floor in
// the same iterations: the same bytes read with one plain loop of read and their
// line ends counted. Goal: at most 5x the floor, and no faster growth than n log n
// from 10,000 to 200,000 cards.
#include <benchmark/benchmark.h>

#include "bench_files.h"

namespace glossik::bench {
namespace {

const std::string& listFile(int cards) {
    return fileOf(cards, ".glk", listFileBytes);
}

void BM_Open(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    const std::string& path = listFile(cards);
    double openSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsToOpen(path, cards);
        floorSeconds += secondsOf([&] { benchmark::DoNotOptimize(readAndCountLines(path)); });
        openSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["cards"] = cards;
    reportAgainstFloor(state, openSeconds, floorSeconds, 5.0);
}
BENCHMARK(BM_Open)->Arg(fewCards)->Arg(manyCards)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OpenGrowth(benchmark::State& state) {
    const std::string& few = listFile(fewCards);
    const std::string& many = listFile(manyCards);
    double fewSeconds = 0;
    double manySeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsToOpen(many, manyCards);
        fewSeconds += secondsToOpen(few, fewCards);
        manySeconds += seconds;
        state.SetIterationTime(seconds);
    }
    reportGrowth(state, fewSeconds, manySeconds);
}
BENCHMARK(BM_OpenGrowth)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace glossik::bench

BENCHMARK_MAIN();
