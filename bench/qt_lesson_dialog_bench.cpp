#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <limits>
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

// The faster of two runs of a floor: the first may still take fresh pages from the
// system where the work measured before it needed fewer.
template <class F>
double floorSeconds(F&& work) {
    double fastest = 0;
    for (int run = 0; run < 2; ++run) {
        const auto start = Clock::now();
        work();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        fastest = run == 0 ? took : std::min(fastest, took);
    }
    return fastest;
}

// The lesson choice over 1,000,000 distinct lessons, from opening to drawn, against
// the floor of building a QStringList of the same lessons in the same iteration.
void BM_LessonChoiceShown(benchmark::State& state) {
    DistinctLessons list(static_cast<int>(state.range(0)));
    double shownTotal = 0;
    double floorTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        openLessonDialog(list.ui);
        auto* dialog = list.mainWindow->findChild<LessonDialog*>();
        QApplication::processEvents();  // laid out and drawn
        const double shown = std::chrono::duration<double>(Clock::now() - start).count();
        dialog->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const double floor = floorSeconds([&] {
            QStringList lessons;
            list.state.store.allCards.forEach(
                [&](const Card& c) { lessons.append(list.codec.toUnicode(c.lesson.view())); });
            benchmark::DoNotOptimize(lessons.data());
        });

        state.SetIterationTime(shown);
        shownTotal += shown;
        floorTotal += floor;
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1e3 / static_cast<double>(state.iterations()));
    bench::reportRatio(state, shownTotal / floorTotal, 3.0);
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
    double listTotal = 0;
    double floorTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(
            listLessons(list.state.store.allCards, glossik::TextEncoding::utf8).data());
        const double listTime = std::chrono::duration<double>(Clock::now() - start).count();
        floorTotal += floorSeconds([&] {
            std::vector<std::string> copies;
            list.state.store.allCards.forEach(
                [&](const Card& c) { copies.emplace_back(c.lesson.view()); });
            benchmark::DoNotOptimize(copies.data());
        });
        state.SetIterationTime(listTime);
        listTotal += listTime;
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1e3 / static_cast<double>(state.iterations()));
    // Linear: a hash set, a few times the plain copy at any size.
    bench::reportRatio(state, listTotal / floorTotal, 10.0);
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
    // Every block comes from the heap and stays with the process, so that the
    // lessons and their floors alike meet warm pages however the other left them.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
