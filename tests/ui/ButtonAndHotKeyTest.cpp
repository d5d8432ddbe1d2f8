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

// The colour a flat button paints just inside its border.
TColor FaceOf(TFlatButton& button) {
    MemoryDC dc(nullptr);
    WindowDC screen(nullptr);
    BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), 20, 20));
    SelectedObject selected(dc.Get(), bitmap.Get());
    button.Paint(dc.Get(), RECT{0, 0, 20, 20});
    return GetPixel(dc.Get(), 2, 2);
}

// The colour inside the box of a check box 20 pixels high, away from its border and its tick.
TColor BoxFaceOf(TFlatCheckBox& box) {
    MemoryDC dc(nullptr);
    WindowDC screen(nullptr);
    BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), 60, 20));
    SelectedObject selected(dc.Get(), bitmap.Get());
    box.Paint(dc.Get(), RECT{0, 0, 60, 20});
    return GetPixel(dc.Get(), 2, 10);
}

enum class Step { Enter, Leave, Press, Release, RightPress };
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
        for (Step step : c.steps) {
            if (step == Step::Enter) button.MouseEnter();
            if (step == Step::Leave) button.MouseLeave();
            if (step == Step::Press) button.MouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
            if (step == Step::Release) button.MouseUp(TMouseButton::mbLeft, 0, 1, 1);
        }
        EXPECT_EQ(FaceOf(button), c.face);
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
        for (Step step : c.steps) {
            if (step == Step::Press) box.MouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
            if (step == Step::Release) box.MouseUp(TMouseButton::mbLeft, 0, 1, 1);
            if (step == Step::RightPress) box.MouseDown(TMouseButton::mbRight, ssRight, 1, 1);
        }
        EXPECT_EQ(BoxFaceOf(box), c.down ? kDown : clWindow());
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
