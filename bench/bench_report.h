// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

namespace glossik::bench {

// Every figure prints beside its ratio to the floor of the same run the ratio it
// is held to, and whether it holds (1) or not (0).
inline void reportRatio(benchmark::State& state, double ratio, double goal) {
    state.counters["ratio"] = benchmark::Counter(ratio);
    state.counters["goal"] = benchmark::Counter(goal);
    state.counters["holds"] = benchmark::Counter(ratio <= goal ? 1 : 0);
}

}  // namespace glossik::bench
