// The picker window's frame: its look, dragging by the title bar, and closing.
#include <cstdio>
#include <vector>

#include "Fixture.h"

namespace e2e {
namespace {

constexpr COLORREF Rgb(unsigned hex) { return RGB((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

TEST_F(TinctoraTest, StartsAsTheBorderlessFrameWithItsDrawnTitleBar) {
    Launch();
    RECT window = app->WindowRect();
    EXPECT_EQ(window.right - window.left, 128);
    EXPECT_EQ(window.bottom - window.top, 493);
    EXPECT_EQ(WindowText(app->Window()), "TCR");
    EXPECT_EQ(GetWindowLongW(app->Window(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);

    ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(app->ClientToScreenPoint(45, 1)) == Rgb(0x0F6FAF); }))
        << "the title bar was not drawn";
    // The black outline, all round.
    for (POINT corner : {POINT{0, 0}, POINT{127, 0}, POINT{0, 492}, POINT{127, 492}, POINT{60, 492}}) {
        EXPECT_EQ(ScreenPixel(app->ClientToScreenPoint(corner.x, corner.y)), 0u) << corner.x << "," << corner.y;
    }
    // Every row of the title-bar gradient, where no image or text covers it.
    const unsigned rows[20] = {0x0F6FAF, 0x0F70B0, 0x0F70BF, 0x0F7FBF, 0x0F7FC0, 0x0F80CF, 0x1080D0,
                               0x1080D0, 0x1080D0, 0x1080D0, 0x1080D0, 0x1080D0, 0x1080CF, 0x107FC0,
                               0x0F7FC0, 0x0F70BF, 0x0F70B0, 0x0F6FAF, 0x0F6FA0, 0x000000};
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(ScreenPixel(app->ClientToScreenPoint(45, 1 + row)), Rgb(rows[row])) << "row " << row;
    }
    // The light grey client area.
    EXPECT_EQ(ScreenPixel(app->ClientToScreenPoint(64, 485)), RGB(240, 240, 240));
    // The bold white title "TCR" over the gradient.
    bool white = false;
    for (int y = 4; y < 17 && !white; ++y) {
        for (int x = 7; x < 32 && !white; ++x)
            white = ScreenPixel(app->ClientToScreenPoint(x, y)) == RGB(255, 255, 255);
    }
    EXPECT_TRUE(white) << "no white title text";

    ASSERT_TRUE(app->Close());
}

// The window that holds the mouse capture in the program's thread: set while a press is held.
HWND CaptureOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndCapture;
}

// The first move after the press records the grab point; from then on the window follows the
// pointer, so that the grab point stays under it. Which move is the first the program sees is
// not the test's to decide: moves still queued are merged into the latest, and Wine may report
// a move at the press point of its own after the press. So the test checks the outcome that
// holds whichever it was: the window moved by the pointer's displacement from one of the points
// the pointer was at after the press, never from anywhere else. The display server's report of
// a pointer the test placed may also reach the program after a later move; a window that has not
// followed the last move after a while gets that move once more, by way of a neighbouring pixel.
TEST_F(TinctoraTest, DraggingTheTitleBarMovesTheWindowByThePointersDisplacement) {
    Launch();
    const RECT before = app->WindowRect();
    const POINT grab = app->ClientToScreenPoint(layout::kTitleBar.x, layout::kTitleBar.y);
    MovePointer(grab);
    MouseButtonAt(grab, true, true);
    ASSERT_TRUE(WaitUntil([&] { return CaptureOf(app->Window()) != nullptr; })) << "the press was not seen";

    std::vector<POINT> visited{grab};
    auto moved = [&] {
        RECT now = app->WindowRect();
        return now.left != before.left || now.top != before.top;
    };
    // The point the window's displacement says the drag started from.
    auto dragStart = [&](POINT pointer) {
        RECT now = app->WindowRect();
        return POINT{pointer.x - (now.left - before.left), pointer.y - (now.top - before.top)};
    };
    auto startedFromVisited = [&](POINT pointer) {
        POINT start = dragStart(pointer);
        for (POINT point : visited) {
            if (point.x == start.x && point.y == start.y) return true;
        }
        return false;
    };
    for (POINT offset : {POINT{3, 2}, POINT{-30, 20}, POINT{-70, 45}}) {
        POINT target{grab.x + offset.x, grab.y + offset.y};
        MovePointer(target);
        visited.push_back(target);
        // Pace the moves so that they are not all merged into one; the window need not move yet.
        WaitUntil([&] { return moved() && startedFromVisited(target); }, 1000ms);
    }
    const POINT last = visited.back();
    visited.pop_back();  // the window must have moved: the last move cannot be where it started
    auto followedLast = [&] { return moved() && startedFromVisited(last); };
    if (!WaitUntil(followedLast, 5000ms)) {
        std::fprintf(stderr, "note: the window moved by (%ld, %ld) and did not follow the last move; moving again\n",
                     app->WindowRect().left - before.left, app->WindowRect().top - before.top);
        MovePointer(POINT{last.x, last.y + 1});
        MovePointer(last);
    }
    EXPECT_TRUE(WaitUntil(followedLast)) << "the window moved by (" << app->WindowRect().left - before.left << ", "
                                         << app->WindowRect().top - before.top << "), as if the drag had started at ("
                                         << dragStart(last).x - grab.x << ", " << dragStart(last).y - grab.y
                                         << ") from the press point";
    RECT dragged = app->WindowRect();
    MouseButtonAt(last, true, false);

    // Released: moving no longer drags.
    MovePointer(POINT{grab.x - 100, grab.y + 80});
    ASSERT_NO_FATAL_FAILURE(Barrier());
    EXPECT_EQ(app->WindowRect().left, dragged.left);
    EXPECT_EQ(app->WindowRect().top, dragged.top);
    ASSERT_TRUE(app->Close());
}

TEST_F(TinctoraTest, AfterAnOutsideMoveDragStartAndStopGoOnFromTheNewPlace) {
    Launch();
    HWND window = app->Window();
    // Another program moves the window, as a script or the system would.
    ASSERT_TRUE(SetWindowPos(window, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(WaitUntil([&] { return app->WindowRect().left == 300 && app->WindowRect().top == 200; }));
    ASSERT_TRUE(WaitUntil([&] {
        return ScreenPixel(POINT{300 + 45, 200 + 1}) == Rgb(0x0F6FAF);
    })) << "the window is not shown at its new place";

    // A drag along a diagonal. The program records the grab point at the first move it sees, and
    // moves that reach it together may merge into one: keep moving until the window follows.
    POINT grab = app->ClientToScreenPoint(layout::kTitleBar.x, layout::kTitleBar.y);
    MovePointer(grab);
    MouseButtonAt(grab, true, true);
    auto offset = [&] {
        RECT now = app->WindowRect();
        return POINT{now.left - 300, now.top - 200};
    };
    POINT last = grab;
    bool followed = false;
    for (int step = 1; step <= 10 && !followed; ++step) {
        last = POINT{grab.x + 5 * step, grab.y + 5 * step};
        MovePointer(last);
        followed = WaitUntil([&] { return offset().x > 0; }, 300ms);
    }
    MouseButtonAt(last, true, false);
    ASSERT_TRUE(followed) << "the window does not follow the drag";

    // Start and Stop keep the window where it is: on the screen the panel stays there while
    // picking, and Stop brings the window back there. The first round also waits for the drag's
    // last moves, which the program handles before the clicks.
    auto startStop = [&] { Click(app->PanelPoint(layout::kStartStop.x, layout::kStartStop.y)); };
    auto normalAgain = [&] {
        RECT now = app->WindowRect();
        return !IsZoomed(window) && now.right - now.left == 128 && now.bottom - now.top == 493;
    };
    startStop();
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(window) != FALSE; })) << "Start did not enter picking mode";
    startStop();
    ASSERT_TRUE(WaitUntil(normalAgain)) << "Stop did not end picking mode";
    RECT moved = app->WindowRect();
    // Moved from the new place, exactly along the pointer's path: from the old place it would not be.
    EXPECT_GT(moved.left, 300);
    EXPECT_EQ(moved.left - 300, moved.top - 200) << "window at " << moved.left << ", " << moved.top;

    startStop();
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(window) != FALSE; })) << "Start did not enter picking mode";
    POINT field = app->PanelPoint(layout::kFields[0].Centre.x, layout::kFields[0].Centre.y);
    EXPECT_TRUE(WaitUntil([&] { return app->ChildAt(field) != window; })) << "the panel left its place";
    EXPECT_TRUE(WaitUntil([&] {
        return ScreenPixel(POINT{moved.left + 45, moved.top + 1}) == Rgb(0x0F6FAF);
    })) << "the title bar is not where the window was";
    startStop();
    ASSERT_TRUE(WaitUntil(normalAgain)) << "Stop did not end picking mode";
    RECT after = app->WindowRect();
    EXPECT_EQ(after.left, moved.left);
    EXPECT_EQ(after.top, moved.top);
    ASSERT_TRUE(app->Close());
}

TEST_F(TinctoraTest, TheCloseImageEndsTheProgram) {
    Launch();
    Click(app->ClientToScreenPoint(layout::kCloseImage.x, layout::kCloseImage.y));
    EXPECT_TRUE(app->WaitForExit());
}

}  // namespace
}  // namespace e2e
