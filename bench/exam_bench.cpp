// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a systematic examination and answering in it, on 200,000 cards, and
// what keeping the history adds to an answer. Each figure stands beside a floor
// measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "bench_cards.h"
#include "bench_report.h"
#include "exam/exam_session.h"
#include "exam/exam_variants.h"
#include "exam/random_source.h"
#include "history/history.h"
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
    void offerRetry() override {}
    void answerJudged(std::string_view, std::string_view, Verdict) override {}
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

// Steps of a systematic examination on the shared cards, answering about one in
// four wrong, which brings the long walks of the answers after it; the time a step.
double answerSteps(AppState& app, int steps, std::mt19937& rng) {
    testing::SilentMessages messages;
    SilentTone tone;
    EntropyRandom random;
    SilentShell shell;
    FixedPrompts prompts;
    NoWindow window;
    ExamSession session(app, {messages, tone, random, shell, prompts}, SystematicExam, window);
    session.start();
    const auto started = Clock::now();
    for (int i = 0; i < steps; ++i) {
        if (rng() % 4 == 0) {
            session.nextCard("-");
        } else {
            const std::string_view answer = session.currentCard()->answer.view();
            char typed[128];
            std::copy(answer.begin(), answer.end(), typed);
            session.nextCard({typed, answer.size()});
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    session.close();
    return ms / steps;
}

// One answer: judge, progression, put back, show the next card.
void BM_AnswerStep(benchmark::State& state) {
    AppState& app = cards();
    std::mt19937 rng(3);
    double stepMs = 0;
    for (auto _ : state) stepMs = answerSteps(app, 20000, rng);
    // Held to a millisecond a step: the ratio is the step's time to that.
    state.counters["step_us"] = stepMs * 1000;
    bench::reportRatio(state, stepMs / 1.0, 1.0);
}
BENCHMARK(BM_AnswerStep)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same steps with every answer recorded in a new history database on disk,
// in rounds that take turns with steps that record nothing; the time recording
// adds to a step is held to a millisecond.
void BM_AnswerStepRecorded(benchmark::State& state) {
    AppState& app = cards();
    char folder[] = "/tmp/glossik-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) std::abort();
    History history(std::string(folder) + "/glossik/history.sqlite");
    app.currentFileName = std::string(folder) + "/words.glk";
    std::mt19937 rng(3);
    double plainMs = 0;
    double recordedMs = 0;
    constexpr int rounds = 5;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            app.answerLog = nullptr;
            plainMs += answerSteps(app, 2000, rng) / rounds;
            app.answerLog = &history;
            recordedMs += answerSteps(app, 2000, rng) / rounds;
        }
    }
    app.answerLog = nullptr;
    app.currentFileName = "UNTITLED";
    if (!history.keeping()) state.SkipWithError("the history was not kept");
    std::filesystem::remove_all(folder);
    state.counters["step_us"] = recordedMs * 1000;
    state.counters["floor_step_us"] = plainMs * 1000;
    bench::reportRatio(state, (recordedMs - plainMs) / 1.0, 1.0);
}
BENCHMARK(BM_AnswerStepRecorded)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace glossik

BENCHMARK_MAIN();
