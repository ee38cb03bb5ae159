#pragma once

#include <atomic>
#include <cstddef>
#include <latch>
#include <system_error>
#include <thread>
#include <vector>

namespace glossik {

// Where the threads of the parts start, or are sent away from without work; it
// opens on every way out of the caller, so no thread is left waiting.
class StartGate {
public:
    void open(bool go) {
        if (opened_) return;
        opened_ = true;
        go_.store(go, std::memory_order_relaxed);
        latch_.count_down();
    }
    bool wait() {
        latch_.wait();
        return go_.load(std::memory_order_relaxed);
    }
    ~StartGate() { open(false); }

private:
    std::latch latch_{1};
    std::atomic<bool> go_{false};
    bool opened_ = false;
};

// Runs run(i) for every i below n at once, 0 on the calling thread and the others
// on threads of their own, so that they may wait for each other. False, with none
// run, when a thread cannot be had. The gate outlives every thread that waits on it.
template <class Run>
bool runTogether(std::size_t n, const Run& run) {
    StartGate start;
    std::vector<std::jthread> workers;
    try {
        workers.reserve(n - 1);
        for (std::size_t i = 1; i < n; ++i)
            workers.emplace_back([&start, &run, i] {
                if (start.wait()) run(i);
            });
    } catch (const std::system_error&) {
        start.open(false);
        return false;
    }
    start.open(true);
    run(0);
    return true;
}

}  // namespace glossik
