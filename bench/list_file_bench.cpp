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
#include "files/regular_file.h"
#include "support/silent_messages.h"

namespace {

constexpr int defaultCards = 200'000;


// One generated list, its file and a folder to write into, shared by every benchmark.
struct Fixture {
    std::filesystem::path folder;
    std::string sourcePath;
    std::string targetPath;
    glossik::CardStore store;
    std::string bytes;

    int cardCount;

    explicit Fixture(int cards) : cardCount(cards) {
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

// One list per size, built when first asked for; the last one asked for stays.
Fixture& fixture(int cards = defaultCards) {
    static std::unique_ptr<Fixture> f;
    if (!f || f->cardCount != cards) {
        f.reset();
        f = std::make_unique<Fixture>(cards);
    }
    return *f;
}

void setBytes(benchmark::State& state, const Fixture& f) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(f.bytes.size()));
    state.counters["cards"] = f.cardCount;
}

// The floor of reading: the same bytes read into a new buffer as the list reader
// reads them (its buffer, its huge pages, its threads), with the line ends counted.
std::size_t readFloor(const Fixture& f) {
    const glossik::WholeFile file = glossik::readRegularFile(f.sourcePath);
    if (!file.bytes) std::abort();
    return static_cast<std::size_t>(std::count(file.bytes->begin(), file.bytes->end(), '\n'));
}

using Clock = std::chrono::steady_clock;

// readListFile and its floor in the same iterations, both on fresh pages (main
// keeps large blocks from being reused), with the store freed untimed.
void BM_ReadListFile(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    glossik::testing::SilentMessages messages;
    double readSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        auto store = std::make_unique<glossik::CardStore>();
        auto start = Clock::now();
        glossik::FileResult result;
        glossik::readListFile(*store, messages, f.sourcePath, result);
        const double readTime = std::chrono::duration<double>(Clock::now() - start).count();
        if (result.cardCount + result.knownCount != f.cardCount) state.SkipWithError("cards lost");
        store.reset();

        start = Clock::now();
        benchmark::DoNotOptimize(readFloor(f));
        floorSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        readSeconds += readTime;
        state.SetIterationTime(readTime);
    }
    setBytes(state, f);
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1e3 / static_cast<double>(state.iterations()));
    glossik::bench::reportRatio(state, readSeconds / floorSeconds, 3.0);
}

// What the store itself costs for as many cards, whoever fills them.
void BM_StoreFloor_CreateCards(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<glossik::CardStore>();
        state.ResumeTiming();
        for (int i = 0; i < defaultCards; ++i) store->allCards.addCard(store->createCard());
        benchmark::DoNotOptimize(store->allCards.countCards());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    setBytes(state, f);
}

void BM_WriteFloor_Bytes(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) f.writeRaw(f.targetPath, false);
    setBytes(state, f);
}

void BM_WriteFloor_BytesAndFsync(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) f.writeRaw(f.targetPath, true);
    setBytes(state, f);
}

// The bytes of the format alone, to show what the safe writer adds on top.
void BM_ListFileBytes(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(glossik::listFileBytes(f.store));
    setBytes(state, f);
}

// writeListFile (which syncs) beside its floor of writing the same bytes with
// fsync, in the same iterations.
void BM_WriteListFile(benchmark::State& state) {
    Fixture& f = fixture();
    glossik::testing::SilentMessages messages;
    double writeSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        glossik::FileResult result;
        glossik::writeListFile(f.store, messages, f.targetPath, result);
        const double writeTime = std::chrono::duration<double>(Clock::now() - start).count();
        if (result.status != 0) state.SkipWithError("write failed");
        start = Clock::now();
        f.writeRaw(f.targetPath, true);
        floorSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        writeSeconds += writeTime;
        state.SetIterationTime(writeTime);
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1e3 / static_cast<double>(state.iterations()));
    glossik::bench::reportRatio(state, writeSeconds / floorSeconds, 4.0);
    setBytes(state, f);
}

BENCHMARK(BM_ReadListFile)
    ->Arg(defaultCards)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_StoreFloor_CreateCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor_Bytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor_BytesAndFsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteListFile)->Unit(benchmark::kMillisecond)->UseManualTime();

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
