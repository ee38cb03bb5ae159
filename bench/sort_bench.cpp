// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "bench_cards.h"
#include "bench_report.h"
#include "base/ports.h"
#include "store/sort.h"
#include "support/silent_messages.h"

namespace glossik {
namespace {

constexpr int smallCards = 10000;
constexpr int largeCards = 200000;

// The inputs of each key, from one list of realistic cards:
// sortedOrder      the order and numbers the sort gave, with its counter;
// sortedOldNumbers the sorted order with the numbers and counter from before the
//                  sort: duplicates stay, many above the counter;
// savedAfterSort   the order and numbers the sort gave, read back from a file, so
//                  the counter is the number of cards;
// oneNumberAbove   every card with the same number, above the counter;
// oneNumberBelow   the same below the counter;
// descendingPairs  numbers descending, each twice, with the counter at 0.
enum Order {
    randomOrder,
    sortedOrder,
    reversedOrder,
    sortedOldNumbers,
    savedAfterSort,
    oneNumberAbove,
    oneNumberBelow,
    descendingPairs,
    orders
};

// One input: the cards in list order with the numbers they have then.
struct Input {
    std::vector<Card*> cards;
    std::vector<std::int32_t> ids;
    std::int32_t nextCardId = 0;

    void restoreIds() const {
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->id = ids[i];
    }
};

struct Fixture {
    CardStore store;
    Input inputs[5][orders];

    explicit Fixture(int cardCount) {
        bench::fillRealisticCards(store, store.allCards, cardCount);
        int tag = 0;  // remembers each card's place in the random input
        store.allCards.forEach([&tag](Card& c) { c.lastAskedAt = tag++; });
        const Input random = capture();
        const auto count = static_cast<std::int32_t>(random.cards.size());
        Input same = random;
        std::fill(same.ids.begin(), same.ids.end(), count * 3);
        Input sameBelow = same;
        std::fill(sameBelow.ids.begin(), sameBelow.ids.end(), 5);
        same.nextCardId = 0;
        sameBelow.nextCardId = count;
        Input pairs = random;
        for (std::int32_t i = 0; i < count; ++i)
            pairs.ids[static_cast<std::size_t>(i)] = (count - 1 - i) / 2;
        pairs.nextCardId = 0;
        testing::SilentMessages messages;
        for (int key = 0; key < 5; ++key) {
            inputs[key][randomOrder] = random;
            inputs[key][oneNumberAbove] = same;
            inputs[key][oneNumberBelow] = sameBelow;
            inputs[key][descendingPairs] = pairs;
            load(random);
            sortCards(store, store.allCards, static_cast<SortKey>(key), messages);
            Input sorted = capture();
            inputs[key][sortedOrder] = sorted;
            Input saved = sorted;
            saved.nextCardId = count;
            inputs[key][savedAfterSort] = saved;
            Input old = sorted;
            for (std::size_t i = 0; i < old.cards.size(); ++i)
                old.ids[i] = random.ids[static_cast<std::size_t>(old.cards[i]->lastAskedAt)];
            old.nextCardId = random.nextCardId;
            inputs[key][sortedOldNumbers] = old;
            std::reverse(sorted.cards.begin(), sorted.cards.end());
            std::reverse(sorted.ids.begin(), sorted.ids.end());
            inputs[key][reversedOrder] = sorted;
        }
    }
    Input capture() {
        Input in;
        in.cards = store.allCards.cards();
        for (const Card* c : in.cards) in.ids.push_back(c->id);
        in.nextCardId = store.nextCardId;
        return in;
    }
    void load(const Input& in) {
        in.restoreIds();
        store.allCards.clearList();
        for (Card* c : in.cards) store.allCards.addCard(c);
        store.nextCardId = in.nextCardId;
    }
};

// One list per size, built when first asked for; a larger one replaces a smaller.
Fixture& fixture(int cardCount) {
    static std::unique_ptr<Fixture> f;
    static int built = 0;
    if (built != cardCount) {
        f.reset();
        f = std::make_unique<Fixture>(cardCount);
        built = cardCount;
    }
    return *f;
}

int compareQuestionChain(const Card& a, const Card& b) {
    if (const int c = compareBytes(a.question.view(), b.question.view()); c != 0) return c;
    return compareBytes(a.answer.view(), b.answer.view());
}

// The same key chain, numbers last, without renumbering.
template <int key>
bool chainLess(const Card& a, const Card& b) {
    int c = 0;
    if constexpr (key == 0) {
        c = compareQuestionChain(a, b);
    } else if constexpr (key == 1) {
        c = compareBytes(a.answer.view(), b.answer.view());
    } else if constexpr (key == 2) {
        c = a.level != b.level ? (a.level < b.level ? -1 : 1) : compareQuestionChain(a, b);
    } else if constexpr (key == 3) {
        c = compareBytes(a.lesson.view(), b.lesson.view());
        if (c == 0) c = compareQuestionChain(a, b);
    }
    return c != 0 ? c < 0 : a.id < b.id;
}

// Compiled for each key, as sortCards is.
template <int key>
void floorSortFor(std::vector<Card*>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card* a, const Card* b) { return chainLess<key>(*a, *b); });
}

void floorSort(std::vector<Card*>& cards, int key) {
    switch (key) {
        case 0:
            return floorSortFor<0>(cards);
        case 1:
            return floorSortFor<1>(cards);
        case 2:
            return floorSortFor<2>(cards);
        case 3:
            return floorSortFor<3>(cards);
        default:
            return floorSortFor<4>(cards);
    }
}

using Clock = std::chrono::steady_clock;

// The figure and floor of each key and input at the smaller size, for the growth
// of the larger one.
std::map<std::pair<int, int>, std::pair<double, double>>& smallerRuns() {
    static std::map<std::pair<int, int>, std::pair<double, double>> runs;
    return runs;
}

// sortCards, with its floor measured in the same iterations: a stable sort of the
// same card references in random order by the same chain, with the input's
// numbers. Both rebuild the input untimed; interleaving keeps the ratio fair on a
// busy machine. At the larger size the growth from the smaller one is shown
// beside the floor's, which is n log n.
void BM_SortCards(benchmark::State& state) {
    const int cardCount = static_cast<int>(state.range(2));
    Fixture& f = fixture(cardCount);
    const int key = static_cast<int>(state.range(0));
    const int order = static_cast<int>(state.range(1));
    const Input& in = f.inputs[key][order];
    std::vector<Card*> shuffled = in.cards;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    testing::SilentMessages messages;
    std::vector<Card*> cards;
    double sortSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        f.load(in);
        auto start = Clock::now();
        sortCards(f.store, f.store.allCards, static_cast<SortKey>(key), messages);
        const double sortTime = std::chrono::duration<double>(Clock::now() - start).count();

        in.restoreIds();
        cards = shuffled;
        start = Clock::now();
        floorSort(cards, key);
        benchmark::DoNotOptimize(cards.data());
        const double floorTime = std::chrono::duration<double>(Clock::now() - start).count();

        state.SetIterationTime(sortTime);
        sortSeconds += sortTime;
        floorSeconds += floorTime;
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double figure = sortSeconds / iterations;
    const double floor = floorSeconds / iterations;
    state.counters["figure_ms"] = benchmark::Counter(figure * 1e3);
    state.counters["floor_ms"] = benchmark::Counter(floor * 1e3);
    bench::reportRatio(state, figure / floor, 2.0);
    auto& smaller = smallerRuns();
    if (cardCount == smallCards) {
        smaller[{key, order}] = {figure, floor};
    } else if (const auto s = smaller.find({key, order}); s != smaller.end()) {
        const double growth = figure / s->second.first;
        const double floorGrowth = floor / s->second.second;
        state.counters["figure_growth"] = benchmark::Counter(growth);
        state.counters["floor_growth"] = benchmark::Counter(floorGrowth);
        // Twice the floor's leaves room for the caches, which favour the sorted
        // inputs at the smaller size; a square would grow twenty times the floor's.
        if (growth > 2 * floorGrowth) state.counters["holds"] = benchmark::Counter(0);
    }
}

// Every key on every input, at both sizes, the smaller first.
void keysAndOrders(benchmark::internal::Benchmark* b) {
    b->ArgNames({"key", "order", "cards"});
    for (int cards : {smallCards, largeCards})
        for (int key = 0; key < 5; ++key)
            for (int order = 0; order < orders; ++order) b->Args({key, order, cards});
    b->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.5);
}

BENCHMARK(BM_SortCards)->Apply(keysAndOrders);

}  // namespace
}  // namespace glossik

BENCHMARK_MAIN();
