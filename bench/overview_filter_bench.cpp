// SPDX-License-Identifier: GPL-3.0-or-later
// Finding as the user types in the overview of 200,000 cards. Each figure stands
// beside a floor measured in the same run: a plain byte search over the same texts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench_cards.h"
#include "bench_report.h"
#include "editing/overview.h"

namespace glossik {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int cardCount = 200'000;
// Held to: the rows follow each letter typed within this.
constexpr double goalMs = 100.0;

const OverviewSnapshot& rows() {
    static const OverviewSnapshot* snapshot = [] {
        auto* store = new CardStore;
        bench::fillRealisticCards(*store, store->allCards, cardCount);
        return new OverviewSnapshot(store->allCards);
    }();
    return *snapshot;
}

// The floor: each of the four texts of every row searched for the bytes as typed,
// case and all, with the standard library's find.
int plainSearch(const std::string& typed) {
    const OverviewSnapshot& s = rows();
    int found = 0;
    for (int r = 0; r < s.rowCount(); ++r)
        found += s.question(r).find(typed) != std::string_view::npos ||
                 s.answer(r).find(typed) != std::string_view::npos ||
                 s.info(r).find(typed) != std::string_view::npos ||
                 s.lesson(r).find(typed) != std::string_view::npos;
    return found;
}

double floorMs(const std::string& typed) {
    double best = 1e9;
    for (int round = 0; round < 10; ++round) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(plainSearch(typed));
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return best;
}

// A letter, two and a word's start: a single letter matches most rows.
const char* const typedTexts[] = {"e", "Er", "nach"};

void report(benchmark::State& state, double ms, const std::string& typed) {
    const double floor = floorMs(typed);
    state.counters["figure_ms"] = ms;
    state.counters["floor_ms"] = floor;
    state.counters["floor_ratio"] = ms / floor;
    bench::reportRatio(state, ms / goalMs, 1.0);
}

void BM_PlainSearchFloor(benchmark::State& state) {
    const std::string typed = typedTexts[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(plainSearch(typed));
}
BENCHMARK(BM_PlainSearchFloor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Each further letter typed: one search of the folded texts.
void BM_FilterKeystroke(benchmark::State& state) {
    const std::string typed = typedTexts[state.range(0)];
    const OverviewFilter filter(rows(), TextEncoding::utf8);
    const auto t0 = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(filter.rowsHolding(typed));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() /
                      static_cast<double>(state.iterations());
    report(state, ms, typed);
}
BENCHMARK(BM_FilterKeystroke)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The first letter typed also folds the rows' texts, in UTF-8 and in Windows-1252.
void BM_FilterFirstKeystroke(benchmark::State& state) {
    const std::string typed = typedTexts[0];
    const auto encoding = state.range(0) == 0 ? TextEncoding::utf8 : TextEncoding::windows1252;
    const auto t0 = Clock::now();
    for (auto _ : state) {
        const OverviewFilter filter(rows(), encoding);
        benchmark::DoNotOptimize(filter.rowsHolding(typed));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() /
                      static_cast<double>(state.iterations());
    report(state, ms, typed);
}
BENCHMARK(BM_FilterFirstKeystroke)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glossik

BENCHMARK_MAIN();
