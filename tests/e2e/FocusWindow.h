#pragma once
// A small window of the test's own that takes the keyboard focus, the way another program's
// window would (system hot keys fire only while a Wine window has it), and can hold a system hot
// key as another program does.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace e2e {

class FocusWindow {
public:
    explicit FocusWindow(POINT at = POINT{20, 940});
    ~FocusWindow();
    FocusWindow(const FocusWindow&) = delete;
    FocusWindow& operator=(const FocusWindow&) = delete;

    HWND Handle() const { return m_window; }
    // Brings the window to the front with the keyboard focus; false if it did not get there.
    bool TakeFocus();
    // Registers a shortcut word for this window; false when the system refuses it.
    bool HoldHotKey(std::uint16_t shortCut);
    // WM_HOTKEY messages received so far.
    int HotKeysReceived() const { return m_hotKeys; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    std::vector<int> m_heldIds;
    int m_hotKeys = 0;
};

}  // namespace e2e
