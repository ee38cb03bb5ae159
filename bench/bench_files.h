// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks of opening and importing files share: the same generated
// cards written in each format, timing, and the report of a figure beside its floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "bench_cards.h"
#include "bench_report.h"
#include "core/files_test_support.h"
#include "files/list_file.h"
#include "support/silent_messages.h"

namespace glossik::bench {

// The sizes every figure is measured at, and how much n log n grows between them.
inline constexpr int fewCards = 10'000;
inline constexpr int manyCards = 200'000;

// One file of n generated cards, as makeBytes writes them, made when first asked for.
inline const std::string& fileOf(int n, const std::string& extension,
                                 std::string (*makeBytes)(const CardStore&)) {
    static testing::TempFolder folder;
    static std::map<std::string, std::string> paths;
    const std::string name = std::to_string(n) + extension;
    auto [it, added] = paths.try_emplace(name);
    if (added) {
        CardStore store;
        fillRealisticCards(store, store.allCards, n);
        it->second = folder.file(name);
        testing::writeBytes(it->second, makeBytes(store));
    }
    return it->second;
}

// The plain floor of reading a file: its bytes read into one buffer with a loop of
// read, on this thread, and their line ends counted.
inline std::size_t readAndCountLines(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) std::abort();
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t used = 0;
    while (used < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n <= 0) std::abort();
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::size_t lines = 0;
    for (const char c : bytes) lines += c == '\n' ? 1 : 0;
    return lines;
}

// The list reader opening the file into a fresh store; the store is freed untimed.
inline double secondsToOpen(const std::string& path, int expectedCards) {
    auto store = std::make_unique<CardStore>();
    testing::SilentMessages messages;
    FileResult result;
    const auto start = std::chrono::steady_clock::now();
    readListFile(*store, messages, path, result);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result.cardCount + result.knownCount != expectedCards) std::abort();
    return seconds;
}

template <class Run>
double secondsOf(const Run& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The figure and its floor, summed over the same iterations, in milliseconds a run,
// with their ratio and the goal it is held to.
inline void reportAgainstFloor(benchmark::State& state, double figureSeconds, double floorSeconds,
                               double goal) {
    const auto perRun = [&](double seconds) {
        return benchmark::Counter(seconds * 1e3 / static_cast<double>(state.iterations()));
    };
    state.counters["figure_ms"] = perRun(figureSeconds);
    state.counters["floor_ms"] = perRun(floorSeconds);
    reportRatio(state, figureSeconds / floorSeconds, goal);
}

// How a figure grew from fewCards to manyCards: its growth beside n log n's, which
// is the floor; held to 1, no faster than n log n.
inline void reportGrowth(benchmark::State& state, double fewSeconds, double manySeconds) {
    const double nLogN = (manyCards * std::log2(manyCards)) / (fewCards * std::log2(fewCards));
    state.counters["figure_growth"] = manySeconds / fewSeconds;
    state.counters["floor_growth"] = nLogN;
    reportRatio(state, manySeconds / fewSeconds / nLogN, 1.0);
}

}  // namespace glossik::bench
