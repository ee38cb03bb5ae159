#pragma once

#include <atomic>
#include <latch>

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

}  // namespace glossik
