#pragma once
// A window of the test's own that shows a known picture at a known place on the screen.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace e2e {

class PatternWindow {
public:
    // colorAt(x, y) gives the colour value (0x00BBGGRR) of each pixel of the window.
    PatternWindow(RECT screenRect, const std::function<COLORREF(int x, int y)>& colorAt);
    ~PatternWindow();
    PatternWindow(const PatternWindow&) = delete;
    PatternWindow& operator=(const PatternWindow&) = delete;

    // Shows another picture; with `wait`, until the screen shows it.
    void Repaint(const std::function<COLORREF(int x, int y)>& colorAt, bool wait = true);
    // True once the screen shows the window's current picture at its corners and centre.
    bool Shown() const;
    HWND Handle() const { return m_window; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Fill(const std::function<COLORREF(int x, int y)>& colorAt);

    HWND m_window = nullptr;
    RECT m_rect;
    std::vector<std::uint32_t> m_pixels;  // top-down 0x00RRGGBB
    std::function<COLORREF(int, int)> m_colorAt;
};

}  // namespace e2e
