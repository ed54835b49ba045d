#pragma once

// What a long computation off the user-interface thread shares with the
// window that started it: a cancel request, and how far it has come. Both
// sides only touch atomics.

#include <atomic>

struct JobControl {
    std::atomic<bool> cancelRequested{false};
    std::atomic<int> done{0};
    std::atomic<int> total{0};

    bool cancelled() const { return cancelRequested.load(std::memory_order_relaxed); }
    void step() { done.fetch_add(1, std::memory_order_relaxed); }
};
