#pragma once
// Waiting for a condition with a deadline: the tests never sleep a fixed time and hope.
#include <chrono>
#include <functional>

namespace e2e {

using namespace std::chrono_literals;

// Polls `condition` until it holds or the deadline passes. The default deadline is long enough
// for a machine busy with other work; a condition that holds returns at once.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 10000ms);

}  // namespace e2e
