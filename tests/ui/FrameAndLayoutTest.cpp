// The frame's drag handling and the picker window's layout, checked on real windows.
#include <gtest/gtest.h>

#include <memory>

#include "ResourceCounts.h"
#include "UiTest.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrMain.h"

namespace {

using uitest::Point;
using namespace std::chrono_literals;

// Gives each test a real, visible main form of its own, since the tests read screen rectangles and
// pixels and send messages straight to window handles. SetUp builds and shows the form, and
// TearDown destroys it, so a window that was dragged or maximized does not carry over into the
// next test. The global Options is not reset here, so a test that depends on the zoom sets it
// first.
class PickerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TMainForm>();
        form->Show();
        uitest::PumpUntil([&] { return IsWindowVisible(form->Handle()) != FALSE; });
    }
    void TearDown() override { form.reset(); }

    RECT ScreenRect(HWND window) const {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect;
    }

    std::unique_ptr<TMainForm> form;
};

// The first move after the press only fixes the grab point, so the distance counts from there and
// not from the press: from (45, 12) to (55, 20) is 10 across and 8 down.
TEST_F(PickerWindowTest, TitleBarDragMovesByThePointersDisplacementAfterTheFirstMove) {
    struct Case {
        UINT Down, Up;
    };
    for (Case button : {Case{WM_LBUTTONDOWN, WM_LBUTTONUP}, Case{WM_RBUTTONDOWN, WM_RBUTTONUP}}) {
        HWND bar = form->pnlTitleBar.Handle();
        // Read anew for each button, because the pass before has left the window 10 further right
        // and 8 further down.
        RECT start = ScreenRect(form->Handle());
        SendMessageW(bar, button.Down, 0, Point(40, 10));
        SendMessageW(bar, WM_MOUSEMOVE, 0, Point(45, 12));  // records the grab point only
        EXPECT_EQ(ScreenRect(form->Handle()).left, start.left);
        SendMessageW(bar, WM_MOUSEMOVE, 0, Point(55, 20));
        RECT moved = ScreenRect(form->Handle());
        EXPECT_EQ(moved.left, start.left + 10);
        EXPECT_EQ(moved.top, start.top + 8);
        SendMessageW(bar, button.Up, 0, Point(55, 20));
        SendMessageW(bar, WM_MOUSEMOVE, 0, Point(80, 40));
        EXPECT_EQ(ScreenRect(form->Handle()).left, moved.left) << "a released bar must not drag";
    }
}

// All messages go to the bar's own window, so the point of the press alone decides whether a drag
// begins. On the label the grab point is (12, 9), and the move to (17, 9) shifts the window by 5.
TEST_F(PickerWindowTest, TheTitleLabelDragsLikeTheBarButTheImagesDoNot) {
    HWND bar = form->pnlTitleBar.Handle();
    RECT start = ScreenRect(form->Handle());
    SendMessageW(bar, WM_LBUTTONDOWN, 0, Point(1 + 10, 1 + 8));  // on "TCR"
    SendMessageW(bar, WM_MOUSEMOVE, 0, Point(12, 9));
    SendMessageW(bar, WM_MOUSEMOVE, 0, Point(17, 9));
    SendMessageW(bar, WM_LBUTTONUP, 0, Point(17, 9));
    EXPECT_EQ(ScreenRect(form->Handle()).left, start.left + 5);

    // The label's drag has moved the window, so the image's part needs a new starting place.
    start = ScreenRect(form->Handle());
    SendMessageW(bar, WM_LBUTTONDOWN, 0, Point(84 + 9, 9));  // on the hide image
    SendMessageW(bar, WM_MOUSEMOVE, 0, Point(84 + 9, 10));
    SendMessageW(bar, WM_MOUSEMOVE, 0, Point(84 + 30, 20));
    SendMessageW(bar, WM_LBUTTONUP, 0, Point(84 + 30, 20));
    EXPECT_EQ(ScreenRect(form->Handle()).left, start.left);
}

TEST_F(PickerWindowTest, WindowedControlsSitAtTheirDesignedPlaces) {
    RECT window = ScreenRect(form->Handle());
    EXPECT_EQ(window.right - window.left, 128);
    EXPECT_EQ(window.bottom - window.top, 493);
    struct Case {
        TWinControl* Control;
        // Right and bottom are exclusive, as in any RECT: the zoom edit ends at x = 100, which is
        // where its up-down begins.
        RECT Designed;  // in the window's client coordinates
    };
    // Client panel at (1, 21); frames and fields within it.
    const Case cases[] = {
        {&form->pnlTitleBar, {1, 1, 127, 21}},
        {&form->pnlClient, {1, 21, 127, 492}},
        {&form->edtZoom, {1 + 81, 21 + 113, 1 + 99, 21 + 126}},
        {&form->udZoom, {1 + 99, 21 + 113, 1 + 112, 21 + 126}},
        {&form->CodeRow(TCodeFormat::R).Field, {1 + 31, 21 + 156, 1 + 56, 21 + 169}},
        {&form->CodeRow(TCodeFormat::L).Field, {1 + 80, 21 + 188, 1 + 102, 21 + 201}},
        {&form->CodeRow(TCodeFormat::HTML).Field, {1 + 54, 21 + 249, 1 + 111, 21 + 262}},
        {&form->CodeRow(TCodeFormat::VC).Field, {1 + 43, 21 + 287, 1 + 111, 21 + 300}},
        {&form->CodeRow(TCodeFormat::VB).Field, {1 + 38, 21 + 306, 1 + 111, 21 + 319}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Control->Name());
        RECT rect = ScreenRect(item.Control->Handle());
        // Turns screen coordinates into the window's client coordinates. Subtracting the window's
        // corner is enough only while the client area starts at that corner, with no system border
        // or caption between.
        OffsetRect(&rect, -window.left, -window.top);
        EXPECT_EQ(rect.left, item.Designed.left);
        EXPECT_EQ(rect.top, item.Designed.top);
        EXPECT_EQ(rect.right, item.Designed.right);
        EXPECT_EQ(rect.bottom, item.Designed.bottom);
    }
}

TEST_F(PickerWindowTest, TheSunkenFramesAreDrawnRoundTheirFieldsOnTheScreen) {
    // Each frame's designed rectangle in the window's client: its top and left edges in the
    // shadow colour, its bottom and right edges in the highlight colour, the client colour just
    // outside it.
    struct Case {
        // Serves only to name the frame in a failure; the pixels are looked for at Designed.
        const TPanel& Frame;
        RECT Designed;
    };
    const Case cases[] = {
        {form->pnlZoom, {1 + 80, 21 + 112, 1 + 113, 21 + 128}},
        {form->CodeRow(TCodeFormat::R).Frame, {1 + 30, 21 + 155, 1 + 58, 21 + 171}},
        {form->CodeRow(TCodeFormat::L).Frame, {1 + 79, 21 + 187, 1 + 104, 21 + 203}},
        {form->CodeRow(TCodeFormat::HTML).Frame, {1 + 53, 21 + 248, 1 + 113, 21 + 264}},
        {form->CodeRow(TCodeFormat::VB).Frame, {1 + 37, 21 + 305, 1 + 113, 21 + 321}},
    };
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF client = RGB(240, 240, 240);
    RECT window = ScreenRect(form->Handle());
    // Reads what the screen shows, not what the form would paint, so the window must lie uncovered
    // on it. Each screen DC is released at once, as this runs many times while waiting.
    auto screenPixel = [&](int x, int y) {
        HDC screen = GetDC(nullptr);
        COLORREF pixel = GetPixel(screen, window.left + x, window.top + y);
        ReleaseDC(nullptr, screen);
        return pixel;
    };
    // The probes keep off the two corners where a shadow edge meets a highlight edge, hence bottom
    // - 2 and top + 1. For the zoom frame, (81, 133, 114, 149), shadow is expected at (81, 133)
    // and (81, 147), highlight at (113, 134) and (113, 148), and the client colour at (80, 133)
    // and (114, 149).
    auto drawn = [&](const RECT& frame) {
        return screenPixel(frame.left, frame.top) == shadow && screenPixel(frame.left, frame.bottom - 2) == shadow &&
               screenPixel(frame.right - 1, frame.top + 1) == highlight &&
               screenPixel(frame.right - 1, frame.bottom - 1) == highlight &&
               screenPixel(frame.left - 1, frame.top) == client && screenPixel(frame.right, frame.bottom) == client;
    };
    // The window reaches the screen a moment after it has painted.
    uitest::PumpUntil([&] {
        for (const Case& item : cases)
            if (!drawn(item.Designed)) return false;
        return true;
    });
    // The wait's result is not used: if it runs out, these checks name the frame and the pixel
    // that differ.
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Frame.Name());
        EXPECT_EQ(screenPixel(item.Designed.left, item.Designed.top), shadow);
        EXPECT_EQ(screenPixel(item.Designed.left, item.Designed.bottom - 2), shadow);
        EXPECT_EQ(screenPixel(item.Designed.right - 1, item.Designed.top + 1), highlight);
        EXPECT_EQ(screenPixel(item.Designed.right - 1, item.Designed.bottom - 1), highlight);
        EXPECT_EQ(screenPixel(item.Designed.left - 1, item.Designed.top), client);
        EXPECT_EQ(screenPixel(item.Designed.right, item.Designed.bottom), client);
    }
}

TEST_F(PickerWindowTest, TheDesignedFieldsShowTheSwatchColour) {
    // In the order of CodeRows, with one entry needed for each row, as the loop below is bounded
    // by CodeRows alone. The bytes 10, 74, C0 are 16, 116, 192 in decimal, and the last three
    // texts hold them in reverse order.
    const char* expected[] = {"16", "116", "192", "57", "85", "41", "#1074C0", "$00C07410", "0xC07410", "&H00C07410&"};
    for (size_t i = 0; i < form->CodeRows.size(); ++i) {
        const TEdit& field = form->CodeRows[i].Field;
        EXPECT_EQ(field.Text(), expected[i]) << field.Name();
    }
}

TEST_F(PickerWindowTest, TheUpDownSetsTheZoomOnlyWhenTheUserChangesIt) {
    Options.Zoom = 1;
    // One below the top, so that the first click reaches 20 and the second has nowhere to go.
    form->udZoom.SetPosition(19);
    EXPECT_EQ(Options.Zoom, 1) << "setting the position from code runs nothing";
    HWND upDown = form->udZoom.Handle();
    RECT client;
    GetClientRect(upDown, &client);
    auto clickUp = [&] {
        // A point in the upper half presses the up arrow.
        SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, Point(client.right / 2, 2));
        SendMessageW(upDown, WM_LBUTTONUP, 0, Point(client.right / 2, 2));
    };
    clickUp();
    EXPECT_EQ(Options.Zoom, 20);
    EXPECT_EQ(form->edtZoom.Text(), "20");
    // A value the control does not know of: had the second click run the handler, it would have
    // been overwritten.
    Options.Zoom = 7;
    clickUp();  // at the top already: no change, nothing runs
    EXPECT_EQ(Options.Zoom, 7);
}

TEST_F(PickerWindowTest, TheCaptureStepKeepsNoGdiObjects) {
    Options.Zoom = 1;
    form->btnStartStop.Click();
    ASSERT_EQ(form->WindowState(), TWindowState::wsMaximized);
    auto moveAround = [&] {
        for (int move = 0; move < 5000; ++move) {
            Options.Zoom = move % 2 ? 20 : 1;
            // Calls the handler directly with x from -60 to 1339 and y from -40 to 1059, so points
            // beyond the left and top edges are included. Both rounds count from 0 and so repeat
            // the same points and zooms, which is why the second should need nothing new.
            form->FormMouseMove(form.get(), 0, (move * 37) % 1400 - 60, (move * 53) % 1100 - 40);
        }
    };
    // The first round makes what is made once and kept (the magnifier's bitmap, the smaller
    // letters of a code too wide for its field); the second must make nothing more.
    moveAround();
    long before = uitest::GdiObjectCount();
    // Two counts of zero would be equal and prove nothing.
    ASSERT_GT(before, 0);
    moveAround();
    EXPECT_EQ(uitest::GdiObjectCount(), before);
    form->btnStartStop.Click();
    EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
}

}  // namespace
