#pragma once
#include <windows.h>

#include <chrono>
#include <functional>

#include "support/Pump.h"

namespace uitest {

using namespace std::chrono_literals;

// Dispatches this thread's messages until `condition` holds or the deadline passes.
inline bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 5000ms) {
    return support::PumpUntil(condition, deadline);
}

inline LPARAM Point(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

}  // namespace uitest
