// Starting a systematic examination and answering in it, on 200,000 cards. Each
// figure stands beside a floor measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "bench_cards.h"
#include "bench_report.h"
#include "exam/exam_session.h"
#include "exam/exam_variants.h"
#include "exam/random_source.h"
#include "session/app_state.h"
#include "support/silent_messages.h"

namespace glossik {
namespace {

constexpr int cardCount = 200'000;

class SilentTone final : public Tone {
public:
    void play(int, int) override {}
};
class SilentShell final : public ShellView {
public:
    void refreshMainWindow() override {}
    void showNote(const Text&) override {}
};
// Wrong stays wrong; a card at MAXLEVEL is kept.
class FixedPrompts final : public ExamPrompts {
public:
    AnswerDecision askAnswerRight(const Card&, std::string_view) override { return {}; }
    KnownWordChoice askKnownWord(const Card&) override { return KnownWordChoice::keepIt; }
};
class NoWindow final : public ExamWindow {
public:
    void setTitle(const Text&) override {}
    void showFields(const ExamFields& f) override { benchmark::DoNotOptimize(f.question.data()); }
    void closeWindow() override {}
};

AppState& cards() {
    static AppState* state = [] {
        auto* s = new AppState;
        bench::fillRealisticCards(s->store, s->store.allCards, cardCount);
        return s;
    }();
    return *state;
}

// The floor: std::sort of as many random integers as there are cards.
double sortFloorMs() {
    static const double ms = [] {
        std::mt19937 rng(1);
        std::vector<int> source(cardCount);
        for (int& v : source) v = static_cast<int>(rng());
        double best = 1e9;
        for (int round = 0; round < 15; ++round) {
            std::vector<int> v = source;
            const auto t0 = std::chrono::steady_clock::now();
            std::sort(v.begin(), v.end());
            benchmark::DoNotOptimize(v.data());
            const auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        return best;
    }();
    return ms;
}

void BM_SortIntegersFloor(benchmark::State& state) {
    std::mt19937 rng(1);
    std::vector<int> source(cardCount);
    for (int& v : source) v = static_cast<int>(rng());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int> v = source;
        state.ResumeTiming();
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(BM_SortIntegersFloor)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

// Queue, keys and order, as the start of a systematic examination does them.
void BM_StartSystematic(benchmark::State& state) {
    AppState& app = cards();
    testing::SilentMessages messages;
    EntropyRandom random;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto queue = buildQueue(app.store.allCards, messages);
        shuffleByLevel(*queue, random, app.settings.MAXLEVEL);
        benchmark::DoNotOptimize(queue->first());
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count();
        state.PauseTiming();
        queue.reset();
        state.ResumeTiming();
    }
    const double each = total / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = sortFloorMs();
    bench::reportRatio(state, each / sortFloorMs(), 3.0);
}
BENCHMARK(BM_StartSystematic)->Unit(benchmark::kMillisecond);

// One answer: judge, progression, put back, show the next card. About one answer
// in four is wrong, which brings the long walks of the answers after it.
void BM_AnswerStep(benchmark::State& state) {
    AppState& app = cards();
    testing::SilentMessages messages;
    SilentTone tone;
    EntropyRandom random;
    SilentShell shell;
    FixedPrompts prompts;
    NoWindow window;
    ExamSession session(app, {messages, tone, random, shell, prompts}, SystematicExam, window);
    session.start();
    std::mt19937 rng(3);
    const auto started = Clock::now();
    for (auto _ : state) {
        const bool wrong = rng() % 4 == 0;
        if (wrong) {
            session.nextCard("-");
        } else {
            const std::string_view answer = session.currentCard()->answer.view();
            char typed[128];
            std::copy(answer.begin(), answer.end(), typed);
            session.nextCard({typed, answer.size()});
        }
    }
    session.close();
    // Held to a millisecond a step: the ratio is the step's time to that.
    const double stepMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count() /
                          static_cast<double>(state.iterations());
    bench::reportRatio(state, stepMs / 1.0, 1.0);
}
BENCHMARK(BM_AnswerStep)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The longest walk a putting back can take (4/5 of the queue) on a shuffled queue,
// beside its floor: a walk over all nodes of a queue in list order.
void BM_LongestWalk(benchmark::State& state) {
    AppState& app = cards();
    testing::SilentMessages messages;
    EntropyRandom random;
    auto queue = buildQueue(app.store.allCards, messages);
    shuffleByLevel(*queue, random, 5);
    const int n = 4 * (cardCount / 5);
    for (auto _ : state) queue->moveFirstBack(n, messages);
}
BENCHMARK(BM_LongestWalk)->Unit(benchmark::kMicrosecond);

void BM_ReadNodesFloor(benchmark::State& state) {
    AppState& app = cards();
    testing::SilentMessages messages;
    auto queue = buildQueue(app.store.allCards, messages);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const QueueNode* node = queue->first(); node != nullptr; node = node->next)
            sum += node->shuffleKey;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadNodesFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glossik

BENCHMARK_MAIN();
