// The buttons' press and hover states as their faces show them, and the ownership of hot keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sys/SysHotKey.h"
#include "ui/FlatButton.h"
#include "ui/FlatToggle.h"
#include "win/Handles.h"

namespace {
constexpr TColor kFace = RGB(10, 20, 30), kHot = RGB(40, 50, 60), kDown = RGB(70, 80, 90);

// The colour a control paints at `at`, drawn `width` by `height` pixels.
TColor PaintedAt(TControl& control, int width, int height, POINT at) {
    MemoryDC dc(nullptr);
    WindowDC screen(nullptr);
    BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
    SelectedObject selected(dc.Get(), bitmap.Get());
    control.Paint(dc.Get(), RECT{0, 0, width, height});
    return GetPixel(dc.Get(), at.x, at.y);
}

enum class Step { Enter, Leave, Press, Release, RightPress };

// The mouse as the control's parent reports it.
void Play(TControl& control, const std::vector<Step>& steps) {
    for (Step step : steps) {
        if (step == Step::Enter) control.MouseEnter();
        if (step == Step::Leave) control.MouseLeave();
        if (step == Step::Press) control.MouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
        if (step == Step::Release) control.MouseUp(TMouseButton::mbLeft, 0, 1, 1);
        if (step == Step::RightPress) control.MouseDown(TMouseButton::mbRight, ssRight, 1, 1);
    }
}
}  // namespace

TEST(ButtonStateTest, APressHoldsTheButtonDownOnlyWhileThePointerIsOverIt) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        TColor face;
    };
    const Case cases[] = {
        {"untouched", {}, kFace},
        {"under the pointer", {Step::Enter}, kHot},
        {"pressed", {Step::Enter, Step::Press}, kDown},
        {"pressed with no move before", {Step::Press}, kDown},
        {"pressed, then the pointer left", {Step::Enter, Step::Press, Step::Leave}, kFace},
        {"pressed, left and came back", {Step::Enter, Step::Press, Step::Leave, Step::Enter}, kDown},
        {"released over it", {Step::Enter, Step::Press, Step::Release}, kHot},
        {"released outside, then entered", {Step::Press, Step::Leave, Step::Release, Step::Enter}, kHot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFlatButton button(nullptr, "btnTest");
        button.Color = kFace;
        button.ColorHover = kHot;
        button.ColorDown = kDown;
        Play(button, c.steps);
        // Just inside the border.
        EXPECT_EQ(PaintedAt(button, 20, 20, POINT{2, 2}), c.face);
    }
}

// A toggle has a window of its own, which keeps the mouse while pressed: it shows the pressed
// colour from the press to the release, wherever the pointer goes.
TEST(ToggleStateTest, APressShowsThePressedColourUntilTheRelease) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool down;
    };
    const Case cases[] = {
        {"untouched", {}, false},
        {"pressed", {Step::Press}, true},
        {"a right press", {Step::RightPress}, false},
        {"released", {Step::Press, Step::Release}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFlatCheckBox box(nullptr, "chkTest");
        box.SetBounds(0, 0, 60, 20);
        box.ColorDown = kDown;
        Play(box, c.steps);
        // Inside the box, away from its border and its tick.
        EXPECT_EQ(PaintedAt(box, 60, 20, POINT{2, 10}), c.down ? kDown : clWindow());
        EXPECT_FALSE(box.Checked()) << "a press alone ticks nothing";
    }
}

TEST(SysHotKeyTest, AKeyReleasesItsAtomOnceWhateverHoldsItLast) {
    const std::string atomName = "tcrHotKey" + std::to_string(HotKeyCounter);
    {
        TSysHotKey first(VK_F12, nullptr);
        ASSERT_NE(GlobalFindAtomA(atomName.c_str()), 0) << "a registration holds its atom";
        TSysHotKey last = std::move(first);
        first.Release();
        EXPECT_NE(GlobalFindAtomA(atomName.c_str()), 0) << "a key that was moved away holds nothing to release";
    }
    EXPECT_EQ(GlobalFindAtomA(atomName.c_str()), 0) << "the last holder released the atom";
}
