#include "Wait.h"

#include "support/Pump.h"

namespace e2e {

// Our own windows (pattern windows, the clipboard) keep answering while we wait.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    return support::PumpUntil(condition, deadline);
}

}  // namespace e2e
