#pragma once
// The desktop the tests run on: a bare X server, or one with a window manager (openbox), as a
// user's desktop has. scripts/ctest-under-wine.sh --window-manager says which.
#include <string>

namespace e2e {

// The window manager's name, or empty when no window manager runs.
std::string WindowManagerName();
inline bool UnderWindowManager() { return !WindowManagerName().empty(); }

}  // namespace e2e
