// Reading and writing a list file of 200,000 realistic cards, each beside its floor:
// the same bytes read into memory with the line ends counted, and the same bytes
// written from memory to a file (with and without the fsync the safe writer does).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_cards.h"
#include "bench_report.h"
#include "files/list_file.h"
#include "support/silent_messages.h"

namespace {

constexpr int cardCount = 200'000;


// One generated list, its file and a folder to write into, shared by every benchmark.
struct Fixture {
    std::filesystem::path folder;
    std::string sourcePath;
    std::string targetPath;
    glossik::CardStore store;
    std::string bytes;

    Fixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glossik-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        sourcePath = (folder / "source.glk").string();
        targetPath = (folder / "target.glk").string();
        glossik::bench::fillRealisticCards(store, store.allCards, cardCount * 9 / 10);
        glossik::bench::fillRealisticCards(store, store.knownCards, cardCount / 10, 7);
        bytes = glossik::listFileBytes(store);
        writeRaw(sourcePath, false);
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void writeRaw(const std::string& path, bool sync) const {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) std::abort();
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) std::abort();
            done += static_cast<std::size_t>(n);
        }
        if (sync && ::fsync(fd) != 0) std::abort();
        ::close(fd);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fixture().bytes.size()));
    state.counters["cards"] = cardCount;
}

// The floor of reading: the same bytes into a new buffer, with the line ends counted.
std::size_t readFloor(const Fixture& f) {
    const int fd = ::open(f.sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes(f.bytes.size() + 1, '\0');
    std::size_t used = 0;
    for (ssize_t n; (n = ::read(fd, bytes.data() + used, bytes.size() - used)) > 0;)
        used += static_cast<std::size_t>(n);
    ::close(fd);
    return static_cast<std::size_t>(std::count(bytes.data(), bytes.data() + used, '\n'));
}

using Clock = std::chrono::steady_clock;

// readListFile and its floor in the same iterations, both on fresh pages (main
// keeps large blocks from being reused), with the store freed untimed.
void BM_ReadListFile(benchmark::State& state) {
    const Fixture& f = fixture();
    glossik::testing::SilentMessages messages;
    double readSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        auto store = std::make_unique<glossik::CardStore>();
        auto start = Clock::now();
        glossik::FileResult result;
        glossik::readListFile(*store, messages, f.sourcePath, result);
        const double readTime = std::chrono::duration<double>(Clock::now() - start).count();
        if (result.cardCount + result.knownCount != cardCount) state.SkipWithError("cards lost");
        store.reset();

        start = Clock::now();
        benchmark::DoNotOptimize(readFloor(f));
        floorSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        readSeconds += readTime;
        state.SetIterationTime(readTime);
    }
    setBytes(state);
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1e3 / static_cast<double>(state.iterations()));
    glossik::bench::reportRatio(state, readSeconds / floorSeconds, 3.0);
}

// What the store itself costs for as many cards, whoever fills them.
void BM_StoreFloor_CreateCards(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<glossik::CardStore>();
        state.ResumeTiming();
        for (int i = 0; i < cardCount; ++i) store->allCards.addCard(store->createCard());
        benchmark::DoNotOptimize(store->allCards.countCards());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    setBytes(state);
}

void BM_WriteFloor_Bytes(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) f.writeRaw(f.targetPath, false);
    setBytes(state);
}

void BM_WriteFloor_BytesAndFsync(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) f.writeRaw(f.targetPath, true);
    setBytes(state);
}

// The bytes of the format alone, to show what the safe writer adds on top.
void BM_ListFileBytes(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(glossik::listFileBytes(f.store));
    setBytes(state);
}

void BM_WriteListFile(benchmark::State& state) {
    Fixture& f = fixture();
    glossik::testing::SilentMessages messages;
    for (auto _ : state) {
        glossik::FileResult result;
        glossik::writeListFile(f.store, messages, f.targetPath, result);
        if (result.status != 0) state.SkipWithError("write failed");
    }
    setBytes(state);
}

BENCHMARK(BM_ReadListFile)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StoreFloor_CreateCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor_Bytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor_BytesAndFsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteListFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Blocks of 64 KiB and more come fresh from the system each time, for the list
    // and for its floor alike, instead of pages one iteration left warm for the next.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
