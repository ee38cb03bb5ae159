// SPDX-License-Identifier: GPL-3.0-or-later
// Marking where a typed answer differs, and choosing the row of special characters.
// Each figure stands beside a floor measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_cards.h"
#include "bench_report.h"
#include "editing/character_row.h"
#include "exam/answer_diff.h"

namespace glossik {
namespace {

using Clock = std::chrono::steady_clock;

// The most characters an answer holds, none of them shared: the alignment's table is
// at its largest and its walk back the longest.
const std::string typed99(99, 'a');
const std::string stored99(99, 'b');

// The floor: a plain byte-wise comparison of the same texts, as the judging does.
double compareFloorNs() {
    static const double ns = [] {
        constexpr int rounds = 1'000'000;
        const auto t0 = Clock::now();
        int equal = 0;
        for (int r = 0; r < rounds; ++r) {
            benchmark::DoNotOptimize(typed99.data());
            equal += typed99 == stored99;
        }
        benchmark::DoNotOptimize(equal);
        return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / rounds;
    }();
    return ns;
}

void BM_CompareBytesFloor(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(typed99.data());
        benchmark::DoNotOptimize(typed99 == stored99);
    }
}
BENCHMARK(BM_CompareBytesFloor)->Unit(benchmark::kNanosecond);

// 99 characters against 99: the whole table, one alignment.
void BM_AlignLongestAnswers(benchmark::State& state) {
    const auto t0 = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(alignAnswer(typed99, stored99, TextEncoding::utf8));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() /
                      static_cast<double>(state.iterations());
    state.counters["floor_ns"] = compareFloorNs();
    // Held to a millisecond: the ratio is the time to that.
    bench::reportRatio(state, ms / 1.0, 1.0);
}
BENCHMARK(BM_AlignLongestAnswers)->Unit(benchmark::kMicrosecond);

// The worst the prompt meets: the longest answer typed against ten meanings and the whole.
void BM_ClosestOfTenMeanings(benchmark::State& state) {
    const std::string typed(60, 'a');
    std::string stored;
    for (int m = 0; m < 10; ++m) stored += (m ? "," : "") + std::string(9, 'b');
    const auto t0 = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(closestMeaningDiff(typed, stored, TextEncoding::utf8));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() /
                      static_cast<double>(state.iterations());
    state.counters["floor_ns"] = compareFloorNs();
    bench::reportRatio(state, ms / 1.0, 1.0);
}
BENCHMARK(BM_ClosestOfTenMeanings)->Unit(benchmark::kMicrosecond);

constexpr int cardCount = 200'000;

CardStore& cards() {
    static CardStore* store = [] {
        auto* s = new CardStore;
        bench::fillRealisticCards(*s, s->allCards, cardCount);
        return s;
    }();
    return *store;
}

// The floor: one plain pass over the same questions and answers, counting their
// bytes beyond ASCII.
double passFloorMs() {
    static const double ms = [] {
        double best = 1e9;
        for (int round = 0; round < 10; ++round) {
            const auto t0 = Clock::now();
            long high = 0;
            cards().allCards.forEach([&](const Card& c) {
                for (const std::string_view t : {c.question.view(), c.answer.view()})
                    for (const char b : t) high += static_cast<unsigned char>(b) >= 0x80;
            });
            benchmark::DoNotOptimize(high);
            best = std::min(
                best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        return best;
    }();
    return ms;
}

void BM_PassOverTextsFloor(benchmark::State& state) {
    CardStore& store = cards();
    for (auto _ : state) {
        long high = 0;
        store.allCards.forEach([&](const Card& c) {
            for (const std::string_view t : {c.question.view(), c.answer.view()})
                for (const char b : t) high += static_cast<unsigned char>(b) >= 0x80;
        });
        benchmark::DoNotOptimize(high);
    }
}
BENCHMARK(BM_PassOverTextsFloor)->Unit(benchmark::kMillisecond);

// The row for 200,000 cards, held to 20 ms.
void BM_CharacterRow(benchmark::State& state) {
    CardStore& store = cards();
    const auto t0 = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(characterRow(store, TextEncoding::utf8));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() /
                      static_cast<double>(state.iterations());
    state.counters["floor_ms"] = passFloorMs();
    bench::reportRatio(state, ms / 20.0, 1.0);
}
BENCHMARK(BM_CharacterRow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glossik

BENCHMARK_MAIN();
