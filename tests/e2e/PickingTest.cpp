// Picking from the screen: the capture surface, the capture step, the magnifier.
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "ArrowKeys.h"
#include "CopyHelpers.h"
#include "PatternWindow.h"
#include "Pictures.h"

namespace e2e {
namespace {

COLORREF OtherColor(int, int) { return RGB(200, 30, 90); }

class PickingTest : public TinctoraTest {
protected:
    void StartPicking() { ClickStart(POINT{kPatternRect.left + 1, kPatternRect.top + 1}); }
    // Moves over a pattern pixel and waits until the HTML field shows its code.
    void PickAt(int x, int y, COLORREF (*colorAt)(int, int) = PatternColor) {
        std::string html = HtmlCode(colorAt(x, y));
        ASSERT_TRUE(MoveUntil(POINT{kPatternRect.left + x, kPatternRect.top + y}, [&] { return Field(6) == html; }))
            << "HTML field shows \"" << Field(6) << "\", not \"" << html << "\"";
    }
    std::set<COLORREF> MagnifierColors() const {
        POINT topLeft = Panel(POINT{layout::kMagnifier.left, layout::kMagnifier.top});
        std::vector<COLORREF> shown = ScreenArea(RECT{topLeft.x, topLeft.y, topLeft.x + 101, topLeft.y + 101});
        std::set<COLORREF> seen(shown.begin(), shown.end());
        seen.erase(RGB(0, 0, 0));  // the cross-hair
        return seen;
    }
};

TEST_F(PickingTest, TheFieldsTheSwatchAndTheMagnifierFollowThePixelUnderThePointer) {
    PatternWindow pattern(kPatternRect, PatternColor);
    Launch();
    RECT before = app->WindowRect();
    StartPicking();
    // Under a window manager the window may still be moved back and forth for a moment while
    // the manager catches up with it (the program puts it back), so the fields are waited for.
    EXPECT_TRUE(WaitUntil([&] { return Fields() == std::vector<std::string>(10, ""); }))
        << "Start does not empty the fields: " << ::testing::PrintToString(Fields());
    for (POINT at : {POINT{10, 10}, POINT{150, 73}, POINT{290, 290}, POINT{0, 200}}) {
        SCOPED_TRACE(::testing::Message() << "pattern pixel " << at.x << "," << at.y);
        PickAt(at.x, at.y);
        EXPECT_EQ(Fields(), ExpectedCodes(PatternColor(at.x, at.y)));
        EXPECT_TRUE(ScreenShows(Panel(layout::kSwatch), PatternColor(at.x, at.y)));
        // At zoom 1 the pointer's own pixel lies under the cross-hair's crossing; its neighbours show.
        EXPECT_TRUE(WaitUntil([&] { return MagnifierColors().count(PatternColor(at.x + 5, at.y + 5)) == 1; }))
            << "the magnifier does not show the pixels around the pointer";
    }
    // Moves over the picker panel change nothing.
    std::vector<std::string> shown = Fields();
    MovePointer(Panel(POINT{60, 460}));
    MovePointer(Panel(POINT{100, 120}));
    ASSERT_NO_FATAL_FAILURE(Barrier());
    EXPECT_EQ(Fields(), shown);

    // A right click on the surface does not end the pick; a left click does.
    Click(POINT{kPatternRect.left + 20, kPatternRect.top + 20}, false);
    ASSERT_NO_FATAL_FAILURE(Barrier());
    EXPECT_TRUE(Picking()) << "a right click ended the pick";
    StopPickingAt(POINT{kPatternRect.left + 20, kPatternRect.top + 20});
    RECT after = app->WindowRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
    // The picker panel is back at the window's corner: the outline and the title bar are there.
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(app->ClientToScreenPoint(45, 1)) == RGB(0x0F, 0x6F, 0xAF); }));
    EXPECT_EQ(ScreenPixel(app->ClientToScreenPoint(0, 0)), 0u);
    // The fields keep the last colour.
    EXPECT_EQ(Fields(), ExpectedCodes(PatternColor(20, 20)));
    ASSERT_TRUE(app->Close());
}

TEST_F(PickingTest, TheSurfaceKeepsShowingTheScreenAsItWasAtStart) {
    PatternWindow pattern(kPatternRect, PatternColor);
    Launch();
    StartPicking();
    pattern.Repaint(OtherColor, false);
    PickAt(120, 130);
    EXPECT_EQ(ScreenPixel(POINT{kPatternRect.left + 50, kPatternRect.top + 60}), PatternColor(50, 60));
    StopPickingAt(POINT{kPatternRect.left + 120, kPatternRect.top + 130});
    ASSERT_TRUE(app->Close());
}

TEST_F(PickingTest, TheMagnifierShowsTheSquareOfTheZoom) {
    PatternWindow pattern(kPatternRect, PatternColor);
    struct Case {
        int Zoom;
        int Side;
    };
    for (Case zoom : {Case{20, 4}, Case{10, 10}, Case{9, 10}}) {
        SCOPED_TRACE(::testing::Message() << "zoom " << zoom.Zoom);
        Launch(OptionsFile(0, 0, 117, 118, zoom.Zoom, "").c_str());
        ASSERT_NO_FATAL_FAILURE(StartPicking());
        std::set<COLORREF> expected;
        int half = zoom.Side / 2;
        for (int y = 150 - half; y < 150 + half; ++y) {
            for (int x = 150 - half; x < 150 + half; ++x) expected.insert(PatternColor(x, y));
        }
        // Both at once: a move Wine reports late from the way there must not be what is judged.
        const std::string html = HtmlCode(PatternColor(150, 150));
        EXPECT_TRUE(MoveUntil(POINT{kPatternRect.left + 150, kPatternRect.top + 150},
                              [&] { return Field(6) == html && MagnifierColors() == expected; }))
            << "HTML field shows \"" << Field(6) << "\" (expected \"" << html << "\"); the magnifier shows "
            << MagnifierColors().size() << " colours, " << expected.size() << " expected";
        StopPickingAt(POINT{kPatternRect.left + 150, kPatternRect.top + 150});
        ASSERT_TRUE(app->Close());
    }
}

TEST_F(PickingTest, ArrowKeysMoveThePointerByOnePixelAndWithShiftByTen) {
    PatternWindow pattern(kPatternRect, LineColor);
    Launch();
    StartPicking();
    POINT at{150, 150};
    PickAt(at.x, at.y, LineColor);
    // A code field has the keyboard focus, so Up and Down move the pointer as well; the click
    // there leaves the pointer over the panel, so it goes back onto the lines first.
    ASSERT_TRUE(FocusOn(Panel(layout::kFields[6].Centre))) << "the code field did not take the keyboard focus";
    PickAt(at.x, at.y, LineColor);
    WalkWithArrowKeys(
        POINT{kPatternRect.left, kPatternRect.top}, at,
        {ArrowStep{VK_RIGHT, false, 1, 0}, ArrowStep{VK_DOWN, false, 0, 1}, ArrowStep{VK_RIGHT, true, 10, 0},
         ArrowStep{VK_DOWN, true, 0, 10}, ArrowStep{VK_LEFT, false, -1, 0}, ArrowStep{VK_UP, false, 0, -1},
         ArrowStep{VK_LEFT, true, -10, 0}, ArrowStep{VK_UP, true, 0, -10}},
        [&](POINT pixel) { return Fields() == ExpectedCodes(LineColor(pixel.x, pixel.y)); }, [&] { return Field(6); });

    // With the zoom field focused, Up steps the zoom and the pointer stays; Left still moves it.
    ASSERT_TRUE(FocusOn(Panel(layout::kZoomEdit))) << "the zoom field did not take the keyboard focus";
    POINT before{};
    GetCursorPos(&before);
    KeyPress(VK_UP);
    ASSERT_TRUE(WaitUntil([&] { return app->TextAt(layout::kZoomEdit.x, layout::kZoomEdit.y) == "2"; }))
        << "Up in the zoom field did not step the zoom";
    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, before.x);
    EXPECT_EQ(pointer.y, before.y);
    KeyPress(VK_LEFT);
    EXPECT_TRUE(WaitUntil([&] {
        POINT now{};
        GetCursorPos(&now);
        return now.x == before.x - 1 && now.y == before.y;
    }));
    StopPickingAt(POINT{kPatternRect.left + 20, kPatternRect.top + 20});
    ASSERT_TRUE(app->Close());
}

// Where the system places the pointer for its mouse messages: the place a message carries when
// taken from the queue. Under Wine, GetCursorPos reports the X server's pointer instead once
// Wine's own place is 100 ms old, and a move made while the capture surface holds the pointer
// does not reach that one.
POINT PointerPlace() {
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    MSG message{};
    PeekMessageW(&message, reinterpret_cast<HWND>(-1), WM_NULL, WM_NULL, PM_REMOVE);
    return message.pt;
}

// Keeps every core of the machine busy while it lives, as other work on a loaded machine does.
class BusyCores {
public:
    BusyCores() {
        for (unsigned core = 0; core < std::max(2u, std::thread::hardware_concurrency()); ++core) {
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~BusyCores() {
        m_stop = true;
        for (std::thread& thread : m_threads) thread.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

// With every core busy, a pointer move may be reported late or not at all; whichever way the
// pointer moved by one pixel (another program placing it, or the arrow key), the codes end up
// showing the pixel under it.
TEST_F(PickingTest, OnABusyMachineEveryOnePixelMoveEndsWithThePixelUnderThePointer) {
    PatternWindow pattern(kPatternRect, LineColor);
    Launch();
    StartPicking();
    // A pick shown first: by then the program has answered the moves that came after Start, and a
    // click on the code field lands on the panel, not on a window still being put in place.
    PickAt(150, 150, LineColor);
    ASSERT_TRUE(FocusOn(Panel(layout::kFields[6].Centre))) << "the code field did not take the keyboard focus";
    PickAt(150, 150, LineColor);
    BusyCores busy;
    POINT at{150, 150};
    auto pointerThere = [&] {
        POINT pointer = PointerPlace();
        return pointer.x == kPatternRect.left + at.x && pointer.y == kPatternRect.top + at.y;
    };
    for (int step = 1; step <= 40; ++step) {
        const bool byKey = step % 2 == 0;
        ++at.x;
        SCOPED_TRACE(::testing::Message() << "move " << step << " to pattern pixel " << at.x << "," << at.y
                                          << (byKey ? " by the arrow key" : " by another program"));
        if (byKey) KeyPress(VK_RIGHT);
        else MovePointer(POINT{kPatternRect.left + at.x, kPatternRect.top + at.y});
        ASSERT_TRUE(WaitUntil(pointerThere)) << "the pointer is at " << PointerPlace().x << "," << PointerPlace().y;
        const std::string html = HtmlCode(LineColor(at.x, at.y));
        EXPECT_TRUE(WaitUntil([&] { return Field(6) == html; }))
            << "the HTML field shows \"" << Field(6) << "\", not \"" << html << "\"";
    }
    StopPickingAt(POINT{kPatternRect.left + 20, kPatternRect.top + 20});
    ASSERT_TRUE(app->Close());
}

TEST_F(PickingTest, StartThenStopWithoutAMoveLeavesTheFieldsEmpty) {
    Launch();
    StartPicking();
    StopPickingAt(Panel(layout::kStartStop));
    EXPECT_EQ(Fields(), std::vector<std::string>(10, ""));
    ASSERT_TRUE(app->Close());
}

TEST_F(PickingTest, AMagnifierClickInNormalStatePicksFromTheFreshWhiteImage) {
    Launch();
    Click(Panel(POINT{layout::kMagnifier.left + 5, layout::kMagnifier.top + 5}));
    EXPECT_TRUE(WaitUntil([&] { return Field(6) == "#FFFFFF"; }));
    EXPECT_EQ(Fields(), ExpectedCodes(RGB(255, 255, 255)));
    EXPECT_FALSE(Picking());
    EXPECT_TRUE(ScreenShows(Panel(layout::kSwatch), RGB(255, 255, 255)));
    ASSERT_TRUE(app->Close());
}

TEST_F(PickingTest, InPickingModeTheTitleBarDragsNothingAndClosingRestoresFirst) {
    PatternWindow pattern(kPatternRect, PatternColor);
    sandbox.RemoveFile(L"tcr.ini");
    Launch();
    RECT before = app->WindowRect();
    StartPicking();
    POINT grab = POINT{before.left + layout::kTitleBar.x, before.top + layout::kTitleBar.y};
    MovePointer(grab);
    MouseButtonAt(grab, true, true);
    MovePointer(POINT{grab.x + 10, grab.y + 10});
    MovePointer(POINT{grab.x + 40, grab.y + 30});
    MouseButtonAt(POINT{grab.x + 40, grab.y + 30}, true, false);
    ASSERT_NO_FATAL_FAILURE(Barrier());
    EXPECT_TRUE(Picking());
    RECT window = app->WindowRect();
    EXPECT_EQ(window.left, 0);
    EXPECT_EQ(window.top, 0);
    // Closing in picking mode: the window is restored, the options are written, the program ends.
    ASSERT_TRUE(app->Close());
    EXPECT_TRUE(sandbox.ReadFile(L"tcr.ini").has_value());
}

}  // namespace
}  // namespace e2e
