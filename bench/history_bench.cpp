// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics and the due cards of a list of 200,000 cards with 1,000,000
// recorded answers over a year, beside a floor measured in the same run: one plain
// scan that counts the answers.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "bench_cards.h"
#include "bench_report.h"
#include "history/history.h"

namespace glossik {
namespace {

constexpr int cardCount = 200'000;
constexpr int answerCount = 1'000'000;
constexpr std::int64_t now = 1'800'000'000;

struct Fixture {
    CardStore store;
    std::string folder;
    std::string listFile;
    std::unique_ptr<History> history;

    Fixture() {
        char pattern[] = "/tmp/glossik-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) std::abort();
        folder = pattern;
        listFile = folder + "/words.glk";
        bench::fillRealisticCards(store, store.allCards, cardCount);
        history = std::make_unique<History>(folder + "/glossik/history.sqlite",
                                             [] { return Moment{now, 3600}; });
        fill();
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    // As a year of practice leaves it: answers on every day, each card's last right one.
    void fill() {
        sqlite3* db = history->connection();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        const std::string addList = "INSERT INTO lists(id, path) VALUES(1, '" + listFile + "')";
        sqlite3_exec(db, addList.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* answer = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO answers(list, answered_at, card_number, card_hash, exam,"
                           " mode, verdict, level_before, level_after)"
                           " VALUES(1, ?1, ?2, ?3, 'SystematicExam', 1, ?4, 0, 1)",
                           -1, &answer, nullptr);
        sqlite3_stmt* card = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO cards(list, card_hash, card_number, last_right_at)"
                           " VALUES(1, ?1, ?2, ?3) ON CONFLICT DO UPDATE SET"
                           " last_right_at = excluded.last_right_at",
                           -1, &card, nullptr);
        const std::vector<Card*> cards = store.allCards.cards();
        std::mt19937 rng(5);
        for (int i = 0; i < answerCount; ++i) {
            const Card& c = *cards[static_cast<std::size_t>(i % cardCount)];
            // Oldest first, a year back to now.
            const std::int64_t at = now - 365 * 86400 + std::int64_t{i} * 365 * 86400 / answerCount;
            const bool right = rng() % 4 != 0;
            sqlite3_bind_int64(answer, 1, at);
            sqlite3_bind_int64(answer, 2, c.id);
            sqlite3_bind_int64(answer, 3, cardHash(c));
            sqlite3_bind_int64(answer, 4, right ? 1 : 0);
            sqlite3_step(answer);
            sqlite3_reset(answer);
            if (right) {
                sqlite3_bind_int64(card, 1, cardHash(c));
                sqlite3_bind_int64(card, 2, c.id);
                sqlite3_bind_int64(card, 3, at);
                sqlite3_step(card);
                sqlite3_reset(card);
            }
        }
        sqlite3_finalize(answer);
        sqlite3_finalize(card);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

Fixture& fixture() {
    static Fixture* f = new Fixture;
    return *f;
}

using Clock = std::chrono::steady_clock;

// The floor: SELECT COUNT(*) over the answers, the fastest of a few runs.
double countFloorMs() {
    static const double ms = [] {
        sqlite3* db = fixture().history->connection();
        double best = 1e9;
        for (int round = 0; round < 5; ++round) {
            const auto t0 = Clock::now();
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM answers", -1, &s, nullptr);
            sqlite3_step(s);
            benchmark::DoNotOptimize(sqlite3_column_int64(s, 0));
            sqlite3_finalize(s);
            best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        return best;
    }();
    return ms;
}

template <class F>
void measure(benchmark::State& state, F&& run, double goalMs) {
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    state.counters["best_ms"] = best;
    state.counters["floor_ms"] = countFloorMs();
    state.counters["floor_ratio"] = best / countFloorMs();
    // Held to a time a user does not wait for, not to the floor.
    bench::reportRatio(state, best / goalMs, 1.0);
}

// Opening the statistics window: levels, lessons, 30 days and the streak.
void BM_Statistics(benchmark::State& state) {
    Fixture& f = fixture();
    countFloorMs();
    measure(
        state,
        [&] {
            // A window opened afresh: the list is looked up again.
            History history(f.history->path(), [] { return Moment{now, 3600}; });
            const ListStatistics s = history.statistics({f.store, f.listFile});
            if (s.streak < 300) state.SkipWithError("the streak was not found");
            benchmark::DoNotOptimize(s.days.data());
        },
        200.0);
}
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond)->Iterations(5);

// Choosing the due cards, as the due examination and the question-mark button do.
void BM_DueCards(benchmark::State& state) {
    Fixture& f = fixture();
    countFloorMs();
    measure(
        state,
        [&] {
            const std::vector<Card*> due = f.history->dueCards({f.store, f.listFile});
            benchmark::DoNotOptimize(due.data());
        },
        200.0);
}
BENCHMARK(BM_DueCards)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace glossik

BENCHMARK_MAIN();
