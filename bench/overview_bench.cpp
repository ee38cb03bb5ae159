#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_cards.h"
#include "editing/overview.h"

namespace {

constexpr int cardCount = 200000;

const glossik::CardStore& cards() {
    static glossik::CardStore store = [] {
        glossik::CardStore s;
        glossik::bench::fillRealisticCards(s, s.allCards, cardCount);
        return s;
    }();
    return store;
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
    const auto& list = cards().allCards;
    for (auto _ : state) benchmark::DoNotOptimize(copyTexts(list));
    state.SetItemsProcessed(state.iterations() * list.countCards());
}
BENCHMARK(copyTextsFloor)->Unit(benchmark::kMillisecond);

// What opening the overview and every refill cost: the snapshot of allCards. The
// table model only takes the snapshot over, so this is the whole fill.
void overviewSnapshot(benchmark::State& state) {
    const auto& list = cards().allCards;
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
    state.counters["times_floor"] = snapshot / floor;
}
BENCHMARK(overviewSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
