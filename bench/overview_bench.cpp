#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_cards.h"
#include "bench_report.h"
#include "editing/overview.h"

namespace {

// One list per size, built when first asked for.
const glossik::CardStore& cards(int cardCount) {
    static std::unique_ptr<glossik::CardStore> store;
    static int built = 0;
    if (built != cardCount) {
        store.reset();
        store = std::make_unique<glossik::CardStore>();
        glossik::bench::fillRealisticCards(*store, store->allCards, cardCount);
        built = cardCount;
    }
    return *store;
}

// The floor: the same four texts of every card copied into a vector of strings.
std::vector<std::string> copyTexts(const glossik::CardList& list) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.countCards()) * 4);
    list.forEach([&](const glossik::Card& c) {
        out.emplace_back(c.question.view());
        out.emplace_back(c.answer.view());
        out.emplace_back(c.info.view());
        out.emplace_back(c.lesson.view());
    });
    return out;
}

template <class F>
double secondsPerRun(F&& f, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void copyTextsFloor(benchmark::State& state) {
    const auto& list = cards(static_cast<int>(state.range(0))).allCards;
    for (auto _ : state) benchmark::DoNotOptimize(copyTexts(list));
    state.SetItemsProcessed(state.iterations() * list.countCards());
}
BENCHMARK(copyTextsFloor)->Arg(200000)->Unit(benchmark::kMillisecond);

// What opening the overview and every refill cost: the snapshot of allCards. The
// table model only takes the snapshot over, so this is the whole fill.
void overviewSnapshot(benchmark::State& state) {
    const auto& list = cards(static_cast<int>(state.range(0))).allCards;
    for (auto _ : state) benchmark::DoNotOptimize(glossik::OverviewSnapshot(list));
    state.SetItemsProcessed(state.iterations() * list.countCards());
    // The floor again in this run, so the ratio stands beside the figure.
    const double snapshot = secondsPerRun(
        [&] {
            glossik::OverviewSnapshot s(list);
            benchmark::DoNotOptimize(s);
        },
        5);
    const double floor = secondsPerRun([&] { benchmark::DoNotOptimize(copyTexts(list)); }, 5);
    state.counters["floor_ms"] = floor * 1e3;
    glossik::bench::reportRatio(state, snapshot / floor, 3.0);
}
BENCHMARK(overviewSnapshot)->Arg(10000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
