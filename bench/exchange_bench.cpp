// Importing 200,000 cards from CSV and from KVTML, each beside its floor in the
// same iterations: the list-file reader on the same cards, from a file. Both read
// into a fresh store; building and freeing the stores is untimed. Goal: ratio <= 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "bench_cards.h"
#include "core/files_test_support.h"
#include "files/card_exchange.h"
#include "files/csv_file.h"
#include "files/kvtml_file.h"
#include "files/list_file.h"
#include "support/silent_messages.h"

namespace glossik {
namespace {

// Writes one generated card list to a temporary folder in three formats, then times reading it
// back. An iteration imports the CSV or KVTML file and then loads the list file, so both times are
// taken under like conditions. The fixture is shared by both formats, which keeps the cards the
// same.
constexpr int cardCount = 200'000;
using Clock = std::chrono::steady_clock;

struct Fixture {
    // Must stay above the paths: members are initialised in declaration order, and their
    // initialisers call folder.file.
    testing::TempFolder folder;
    std::string listPath = folder.file("cards.glk");
    std::string csvPath = folder.file("cards.csv");
    std::string kvtmlPath = folder.file("cards.kvtml");

    Fixture() {
        CardStore store;
        bench::fillRealisticCards(store, store.allCards, cardCount);
        testing::writeBytes(listPath, listFileBytes(store));
        testing::writeBytes(csvPath, csvBytes(store));
        testing::writeBytes(kvtmlPath, kvtmlBytes(store));
    }
};

Fixture& fixture() {
    // Built on the first call, ahead of the timed loop; later runs of the benchmark reuse the
    // files.
    static Fixture f;
    return f;
}

void BM_Import(benchmark::State& state) {
    const Fixture& f = fixture();
    const auto format = static_cast<ExchangeFormat>(state.range(0));
    const std::string& path = format == ExchangeFormat::csv ? f.csvPath : f.kvtmlPath;
    testing::SilentMessages messages;
    double importSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        auto store = std::make_unique<CardStore>();
        auto start = Clock::now();
        // Declared inside the loop, so what is left of it is destroyed after both clocks have been
        // read.
        ImportedCards cards;
        ImportResult result;
        readExchangeFile(format, path, cards, result);
        addImportedCards(*store, std::move(cards));
        const double importTime = std::chrono::duration<double>(Clock::now() - start).count();
        // SkipWithError does not leave the function: the rest of this iteration still runs.
        if (store->allCards.countCards() != cardCount) state.SkipWithError("cards lost");
        store.reset();

        store = std::make_unique<CardStore>();
        start = Clock::now();
        FileResult listResult;
        readListFile(*store, messages, f.listPath, listResult);
        const double floorTime = std::chrono::duration<double>(Clock::now() - start).count();
        if (listResult.cardCount != cardCount) state.SkipWithError("list file lost cards");
        store.reset();

        state.SetIterationTime(importTime);
        importSeconds += importTime;
        floorSeconds += floorTime;
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1e3 / static_cast<double>(state.iterations()));
    // A ratio of sums: 0.6 s of imports over 0.3 s of list reads gives 2, within the goal.
    state.counters["ratio"] = benchmark::Counter(importSeconds / floorSeconds);
    state.counters["goal"] = benchmark::Counter(3);
    state.SetLabel(format == ExchangeFormat::csv ? "CSV" : "KVTML");
}

// With manual time, MinTime counts the import times passed to SetIterationTime, not the floor.
BENCHMARK(BM_Import)
    ->ArgName("format")
    ->Arg(static_cast<int>(ExchangeFormat::csv))
    ->Arg(static_cast<int>(ExchangeFormat::kvtml))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

}  // namespace
}  // namespace glossik

BENCHMARK_MAIN();
