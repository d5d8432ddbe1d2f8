#pragma once
// The arrow keys while picking: each press moves the pointer by one pixel, or ten with Shift,
// and the codes follow it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "Input.h"
#include "Wait.h"

namespace e2e {

struct ArrowStep {
    WORD Key;
    bool Shift;
    int Dx, Dy;
};

// Presses each step's key in turn while picking over a picture whose top left lies at `origin`
// on the screen, starting from its pixel `at`. After each press the pointer must stand on the
// pixel stepped to and `showsPixel` must come to hold for it; `html` tells what the HTML field
// shows when it does not. Returns the last pixel stepped to.
inline POINT WalkWithArrowKeys(POINT origin, POINT at, std::initializer_list<ArrowStep> steps,
                               const std::function<bool(POINT)>& showsPixel, const std::function<std::string()>& html) {
    for (ArrowStep step : steps) {
        at = POINT{at.x + step.Dx, at.y + step.Dy};
        SCOPED_TRACE(::testing::Message() << "to pattern pixel " << at.x << "," << at.y);
        KeyPress(step.Key, false, step.Shift);
        EXPECT_TRUE(WaitUntil([&] { return showsPixel(at); })) << "HTML field shows " << html();
        POINT pointer{};
        GetCursorPos(&pointer);
        EXPECT_EQ(pointer.x, origin.x + at.x);
        EXPECT_EQ(pointer.y, origin.y + at.y);
    }
    return at;
}

}  // namespace e2e
