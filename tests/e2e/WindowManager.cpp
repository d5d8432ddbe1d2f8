/*
 * Reads an environment variable afresh on each call; unset, empty or over 63 bytes gives empty.
 */
#include "WindowManager.h"

#include <windows.h>

namespace e2e {

std::string WindowManagerName() {
    char name[64];
    DWORD length = GetEnvironmentVariableA("TINCTORA_E2E_WINDOW_MANAGER", name, sizeof name);
    return length > 0 && length < sizeof name ? std::string(name, length) : std::string();
}

}  // namespace e2e
