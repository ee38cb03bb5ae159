#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>

#include "bench_report.h"
#include "editing/lesson_choice.h"
#include "support/fakes.h"
#include "ui/editing/lesson_dialog.h"
#include "ui/qt_ui_context.h"

namespace glossik {
namespace {

class NoModal final : public ModalRunner {
protected:
    int exec(QDialog&) override { return 0; }
};

// A list of that many cards, each with a lesson of its own.
struct DistinctLessons {
    AppState state;
    testing::FakeMessages messages;
    testing::FakeTone tone;
    testing::FakeRandom random;
    testing::FakeShellView shell;
    NoModal modal;
    TextCodec codec;
    std::unique_ptr<QWidget> mainWindow = std::make_unique<QWidget>();
    UiContext ui{state,
                 messages,
                 tone,
                 random,
                 shell,
                 [](QWidget&) { return std::unique_ptr<ExamPrompts>(); },
                 modal,
                 codec,
                 mainWindow.get()};

    explicit DistinctLessons(int cards) {
        for (int i = 0; i < cards; ++i)
            state.store.addNewCard(state.store.allCards, "q", "a", "L" + std::to_string(i), "-");
    }
};

using Clock = std::chrono::steady_clock;

// The lesson choice over 1,000,000 distinct lessons, from opening to drawn, against
// the floor of building a QStringList of the same lessons in the same iteration.
void BM_LessonChoiceShown(benchmark::State& state) {
    DistinctLessons list(static_cast<int>(state.range(0)));
    double shownSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        openLessonDialog(list.ui);
        auto* dialog = list.mainWindow->findChild<LessonDialog*>();
        QApplication::processEvents();  // laid out and drawn
        const double shown = std::chrono::duration<double>(Clock::now() - start).count();
        dialog->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        start = Clock::now();
        QStringList floor;
        list.state.store.allCards.forEach(
            [&](const Card& c) { floor.append(list.codec.toUnicode(c.lesson.view())); });
        benchmark::DoNotOptimize(floor.data());
        const double floorTime = std::chrono::duration<double>(Clock::now() - start).count();

        state.SetIterationTime(shown);
        shownSeconds += shown;
        floorSeconds += floorTime;
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1e3 / static_cast<double>(state.iterations()));
    bench::reportRatio(state, shownSeconds / floorSeconds, 3.0);
}
BENCHMARK(BM_LessonChoiceShown)
    ->Arg(10000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The core's list of distinct lessons alone, against a pass that copies each lesson.
void BM_ListLessons(benchmark::State& state) {
    DistinctLessons list(static_cast<int>(state.range(0)));
    double listSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(listLessons(list.state.store.allCards, glossik::TextEncoding::utf8).data());
        const double listTime = std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        std::vector<std::string> copies;
        list.state.store.allCards.forEach(
            [&](const Card& c) { copies.emplace_back(c.lesson.view()); });
        benchmark::DoNotOptimize(copies.data());
        floorSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(listTime);
        listSeconds += listTime;
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1e3 / static_cast<double>(state.iterations()));
    // Linear: a hash set, a few times the plain copy at any size.
    bench::reportRatio(state, listSeconds / floorSeconds, 10.0);
}
BENCHMARK(BM_ListLessons)
    ->Arg(10000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace glossik

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
