#pragma once
// A window of the test's own with a fixed picture of one-pixel lines, under the picker's place
// of picking.
#include <windows.h>

#include <string>

namespace visual {

class TestPattern {
public:
    static constexpr RECT kRect{100, 100, 400, 400};
    // Where the tests pick: inside the pattern, far from its edges at every zoom.
    static constexpr POINT kPickPoint{251, 247};

    TestPattern();
    ~TestPattern();
    TestPattern(const TestPattern&) = delete;
    TestPattern& operator=(const TestPattern&) = delete;

    // The colour of a screen pixel of the pattern.
    static COLORREF ColorAt(int x, int y);
    // The HTML code of the pixel at kPickPoint.
    static std::string PickedHtml();
    // True once the screen shows the pattern.
    bool Shown() const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_window = nullptr;
};

}  // namespace visual
