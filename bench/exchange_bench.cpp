// SPDX-License-Identifier: GPL-3.0-or-later
// Importing realistic cards, each beside its floor in the same iterations: CSV
// beside the list reader opening the same cards (goal 2x), KVTML beside pugixml's
// own parse of the same bytes (goal 2.5x); and no faster growth than n log n from
// 10,000 to 200,000 cards. An import reads the file and adds its cards to a fresh
// store; freeing the store is untimed.
#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "bench_files.h"
#include "files/card_exchange.h"
#include "files/csv_file.h"
#include "files/kvtml_file.h"

namespace glossik::bench {
namespace {

const std::string& fileIn(ExchangeFormat format, int cards) {
    return format == ExchangeFormat::csv ? fileOf(cards, ".csv", csvBytes)
                                         : fileOf(cards, ".kvtml", kvtmlBytes);
}

double secondsToImport(ExchangeFormat format, int cards) {
    const std::string& path = fileIn(format, cards);
    auto store = std::make_unique<CardStore>();
    const double seconds = secondsOf([&] {
        ImportedCards imported;
        ImportResult result;
        readExchangeFile(format, path, imported, result);
        if (!addImportedCards(*store, std::move(imported))) std::abort();
    });
    if (store->allCards.countCards() != cards) std::abort();
    return seconds;
}

void BM_ImportCsv(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    const std::string& list = fileOf(cards, ".glk", listFileBytes);
    double importSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsToImport(ExchangeFormat::csv, cards);
        floorSeconds += secondsToOpen(list, cards);
        importSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["cards"] = cards;
    reportAgainstFloor(state, importSeconds, floorSeconds, 2.0);
}

void BM_ImportKvtml(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    const std::string bytes = testing::readBytes(fileIn(ExchangeFormat::kvtml, cards));
    double importSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsToImport(ExchangeFormat::kvtml, cards);
        floorSeconds += secondsOf([&] {
            pugi::xml_document doc;
            if (!doc.load_buffer(bytes.data(), bytes.size())) std::abort();
        });
        importSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["cards"] = cards;
    reportAgainstFloor(state, importSeconds, floorSeconds, 2.5);
}

void BM_ImportGrowth(benchmark::State& state) {
    const auto format = static_cast<ExchangeFormat>(state.range(0));
    double fewSeconds = 0;
    double manySeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsToImport(format, manyCards);
        fewSeconds += secondsToImport(format, fewCards);
        manySeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetLabel(format == ExchangeFormat::csv ? "CSV" : "KVTML");
    reportGrowth(state, fewSeconds, manySeconds);
}

BENCHMARK(BM_ImportCsv)
    ->Arg(fewCards)
    ->Arg(manyCards)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ImportKvtml)
    ->Arg(fewCards)
    ->Arg(manyCards)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ImportGrowth)
    ->ArgName("format")
    ->Arg(static_cast<int>(ExchangeFormat::csv))
    ->Arg(static_cast<int>(ExchangeFormat::kvtml))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
}  // namespace glossik::bench

BENCHMARK_MAIN();
