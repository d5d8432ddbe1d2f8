// Helpers shared by the benchmarks: a clock, medians, and the flush that ends every measured
// step the same way for a floor and for the program.
#pragma once
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs every message waiting for this thread (paints included) until the queue is empty, then
// flushes the batched GDI calls: what the message loop does between two pointer moves, and how
// drawing reaches the display. Every measured step, floor or ours, ends with it.
inline void Flush() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    GdiFlush();
}

inline double Megabytes(SIZE_T bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace bench
