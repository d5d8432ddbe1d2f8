#pragma once
// Waiting for a condition with a deadline while this thread's windows keep answering: the tests
// never sleep a fixed time and hope.
#include <chrono>
#include <functional>

namespace support {

// Dispatches this thread's messages until `condition` holds or `deadline` has passed (false
// then). A condition that already holds returns at once, after the waiting messages.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline);

}  // namespace support
