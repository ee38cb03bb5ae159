// SPDX-License-Identifier: GPL-3.0-or-later
// The peak resident memory of a process that opens a list of 198,056 realistic
// cards, above the same process that opens none, per card. Each measurement runs
// in a fresh process (this program started again with --open), so that nothing
// of the generated list or of an earlier run counts. Goal: at most 250 bytes a card.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_cards.h"
#include "bench_report.h"
#include "files/list_file.h"
#include "support/silent_messages.h"

extern char** environ;

namespace {

constexpr int cardCount = 198'056;

// Peak resident kilobytes of a fresh process that opens the file ("" for none).
long peakKilobytes(const std::string& file) {
    int out[2];
    if (::pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = "--open";
    std::string arg = file.empty() ? std::string("-") : file;
    char* argv[] = {self.data(), flag.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char text[64] = {};
    const ssize_t n = ::read(out[0], text, sizeof text - 1);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return std::strtol(text, nullptr, 10);
}

void BM_PeakMemoryWithListOpen(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("glossik-memory-" + std::to_string(::getpid()) + ".glk");
    std::size_t textBytes = 0;
    {
        glossik::CardStore store;
        glossik::bench::fillRealisticCards(store, store.allCards, cardCount);
        store.allCards.forEach([&](const glossik::Card& c) {
            textBytes += c.question.size() + c.answer.size() + c.lesson.size() + c.info.size();
        });
        std::ofstream(file, std::ios::binary) << glossik::listFileBytes(store);
    }
    long empty = 0;
    long open = 0;
    for (auto _ : state) {
        empty = peakKilobytes("");
        open = peakKilobytes(file.string());
        state.SetIterationTime(1);
    }
    std::filesystem::remove(file);
    const double bytesPerCard = static_cast<double>(open - empty) * 1024.0 / cardCount;
    state.counters["text_bytes_per_card"] = static_cast<double>(textBytes) / cardCount;
    state.counters["figure_kb"] = static_cast<double>(open);
    state.counters["floor_kb"] = static_cast<double>(empty);
    // The ratio is the bytes a card above the floor, held to the goal of 250.
    glossik::bench::reportRatio(state, bytesPerCard, 250.0);
}
BENCHMARK(BM_PeakMemoryWithListOpen)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0) {
        glossik::CardStore store;
        if (std::strcmp(argv[2], "-") != 0) {
            glossik::testing::SilentMessages messages;
            glossik::FileResult result;
            glossik::readListFile(store, messages, argv[2], result);
            if (result.cardCount != cardCount) return 1;
        }
        // The high-water mark of this process's own memory: unlike the peak that
        // getrusage reports, it does not carry over the parent's from before exec.
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) std::printf("%ld\n", std::strtol(line.c_str() + 6, nullptr, 10));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
