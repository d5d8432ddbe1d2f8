// Whether a pick is under way, seen three ways that must always agree: the window (maximized over
// the whole desktop, or normal at its designed place and size), Start/Stop's caption, and what
// the program does next. Every way into and out of a pick, changes the system makes to the window
// behind the program's back (a window manager's late reports, under Wine), and a burst of keys
// faster than the window can follow.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "Fixture.h"
#include "FocusWindow.h"
#include "ScreenReader.h"
#include "WindowManager.h"

namespace e2e {
namespace {

constexpr POINT kOnSurface{5, 500};

std::string RectText(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

class PickStateTest : public TinctoraTest {
protected:
    void LaunchPicker() {
        ASSERT_NO_FATAL_FAILURE(Launch());
        m_normal = app->WindowRect();
    }

    // Start/Stop's caption, as a screen reader reads it.
    std::string StartStopCaption() const {
        for (const AccessibleRow& row : AccessibleElement::FromWindow(app->Window()).ChildRows()) {
            if (row.Role == ROLE_SYSTEM_PUSHBUTTON && (row.Name == "Start" || row.Name == "Stop")) return row.Name;
        }
        return "(no Start or Stop button)";
    }

    // What disagrees with a pick that is (or is not) under way; empty when nothing does. Not
    // picking, the window has its designed size wherever the system has put it, and with `place`
    // it is there. A hidden window is judged by its caption only.
    std::string Disagreement(bool picking, const RECT* place = nullptr) const {
        std::string found;
        const std::string caption = StartStopCaption();
        if (caption != (picking ? "Stop" : "Start")) found += "Start/Stop says \"" + caption + "\"; ";
        if (!IsWindowVisible(app->Window())) return found;
        const RECT now = app->WindowRect();
        const bool zoomed = IsZoomed(app->Window()) != FALSE;
        const std::string seen =
            "the window is " + std::string(zoomed ? "maximized" : "normal") + " at " + RectText(now);
        if (picking) {
            RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
            desktop.right = desktop.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
            desktop.bottom = desktop.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
            if (!zoomed || !SameRect(now, desktop))
                found += seen + ", not maximized over the desktop at " + RectText(desktop) + "; ";
        } else if (zoomed || now.right - now.left != m_normal.right - m_normal.left ||
                   now.bottom - now.top != m_normal.bottom - m_normal.top || (place && !SameRect(now, *place))) {
            found += seen + ", not normal " + (place ? "at " + RectText(*place) : "at the designed size") + "; ";
        }
        return found;
    }

    // Waits until the window and the caption agree with the pick; they may take a moment to settle
    // after the system changed the window.
    ::testing::AssertionResult Agree(bool picking, const RECT* place = nullptr,
                                     std::chrono::milliseconds deadline = 20000ms) {
        if (WaitUntil([&] { return Disagreement(picking, place).empty(); }, deadline))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (picking ? "picking: " : "not picking: ") << Disagreement(picking, place) << ProgramInputState();
    }
    // A pick that ended left the window where it was before the pick began.
    ::testing::AssertionResult AgreeBackInPlace() { return Agree(false, &m_normal); }

    // Gives the picker the keyboard focus, so that keys pressed next reach it.
    void FocusPicker() {
        ASSERT_TRUE(FocusOn(Panel(layout::kFields[0].Centre))) << "the picker did not take the focus";
    }

    RECT m_normal{};
    ComApartment m_apartment;
};

TEST_F(PickStateTest, EveryWayIntoAndOutOfAPickLeavesTheWindowTheCaptionAndThePickAgreeing) {
    ASSERT_NO_FATAL_FAILURE(LaunchPicker());
    FocusWindow elsewhere;
    auto button = [&] { Click(Panel(layout::kStartStop)); };
    auto hotKey = [&] { KeyPress(VK_F6); };
    auto menuStart = [&] { ASSERT_TRUE(ChooseCommand('S', [&] { return Picking(); })) << "the menu did not start"; };
    auto enter = [&] { KeyPress(VK_RETURN); };
    auto escape = [&] { KeyPress(VK_ESCAPE); };
    auto surfaceClick = [&] {
        WaitForCaptureSurface(kOnSurface);
        Click(kOnSurface);
    };
    auto hideThenHotKey = [&] {
        Click(app->ClientToScreenPoint(layout::kMinImage.x, layout::kMinImage.y));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(app->Window()); })) << "Hide did not hide the window";
        EXPECT_TRUE(Agree(true)) << "hidden while picking";
        // The hot key reaches the program while a Wine window of another program has the focus.
        ASSERT_TRUE(elsewhere.TakeFocus());
        KeyPress(VK_F6);
    };
    auto secondStartThenEscape = [&] {
        Tinctora second(sandbox);
        ASSERT_TRUE(second.StartProcess());
        EXPECT_TRUE(second.WaitForExit()) << "the second start did not end";
        EXPECT_TRUE(Agree(true)) << "after a second start";
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app->Window(); }))
            << "the picker did not come forward";
        KeyPress(VK_ESCAPE);
    };
    struct Case {
        const char* Name;
        std::function<void()> In;
        std::function<void()> Out;
    };
    const std::vector<Case> cases = {
        {"Start, then Stop", button, button},
        {"the hot key, then again", hotKey, hotKey},
        {"the menu's Start, then Enter", menuStart, enter},
        {"Start, then Escape", button, escape},
        {"the hot key, then a click on the surface", hotKey, surfaceClick},
        {"Start, then Hide and the hot key", button, hideThenHotKey},
        {"the hot key, then a second start and Escape", hotKey, secondStartThenEscape},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        ASSERT_NO_FATAL_FAILURE(FocusPicker());
        ASSERT_NO_FATAL_FAILURE(item.In());
        ASSERT_TRUE(Agree(true));
        ASSERT_NO_FATAL_FAILURE(item.Out());
        ASSERT_TRUE(AgreeBackInPlace());
    }
    ASSERT_TRUE(app->Close());
}

TEST_F(PickStateTest, TheMouseStillAnswersAfterAPickAndTheCommandMenu) {
    ASSERT_NO_FATAL_FAILURE(LaunchPicker());
    auto menu = [&] {
        return FindProcessWindow(app->ProcessId(), [](HWND window) { return ClassOf(window) == L"#32768"; });
    };
    // The menu has let go of the pointer once its thread has left the menu's mode; until then a
    // click only closes the menu.
    auto menuGone = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return menu() == nullptr && GetGUIThreadInfo(GetWindowThreadProcessId(app->Window(), nullptr), &info) &&
               !(info.flags & GUI_INMENUMODE) && info.hwndCapture == nullptr;
    };
    // Clicks made by the X server, as a person's: the fault they find lies in the holds on the
    // pointer that such clicks meet and clicks sent through the system's queue pass by.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        if (!ScreenClick(Panel(layout::kStartStop))) GTEST_SKIP() << "no X server to click through";
        ASSERT_TRUE(Agree(true)) << "Start did not answer the mouse";
        ASSERT_NO_FATAL_FAILURE(WaitForCaptureSurface(kOnSurface));
        ScreenClick(kOnSurface);
        ASSERT_TRUE(AgreeBackInPlace()) << "a click on the surface did not end the pick";
        WaitForScreenWindow(app->Window());
        ScreenClick(Panel(layout::kSwatch), false);
        ASSERT_TRUE(WaitUntil([&] { return menu() != nullptr; })) << "a right click on the swatch opened no menu";
        KeyPress(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil(menuGone)) << "Escape did not close the menu";
    }
    ScreenClick(Panel(layout::kStartStop));
    EXPECT_TRUE(Agree(true)) << "after the command menu, Start no longer answers the mouse";
    ASSERT_TRUE(app->Close());
}

TEST_F(PickStateTest, AChangeOfTheWindowByTheSystemIsUndone) {
    ASSERT_NO_FATAL_FAILURE(LaunchPicker());
    HWND window = app->Window();
    // Not picking: maximized or stretched by another hand, the window goes back.
    ShowWindow(window, SW_MAXIMIZE);
    EXPECT_TRUE(Agree(false)) << "after the system maximized the window";
    SetWindowPos(window, nullptr, 0, 0, 1000, 800, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(Agree(false)) << "after the system stretched the window";
    // The system may have moved it as well, which stands: that is where the window now is.
    m_normal = app->WindowRect();
    // Picking: restored by another hand, the window covers the desktop again and the pick goes on.
    ASSERT_NO_FATAL_FAILURE(FocusPicker());
    KeyPress(VK_F6);
    ASSERT_TRUE(Agree(true));
    ShowWindow(window, SW_RESTORE);
    EXPECT_TRUE(Agree(true)) << "after the system restored the window while picking";
    ASSERT_NO_FATAL_FAILURE(FocusPicker());
    KeyPress(VK_ESCAPE);
    ASSERT_TRUE(AgreeBackInPlace());
    ASSERT_TRUE(app->Close());
}

// A hundred bursts, in twenty tests of five, so that each test stays within its time limit.
constexpr int kBurstTests = 20;
constexpr int kBurstsPerTest = 5;

class PickStateBurstTest : public PickStateTest, public ::testing::WithParamInterface<int> {};

TEST_P(PickStateBurstTest, ABurstOfKeysFasterThanTheWindowCanFollowLeavesThemAgreeing) {
    ASSERT_NO_FATAL_FAILURE(LaunchPicker());
    // Start, a few keys, fifteen hot keys, a mix of every key a pick knows, then forty hot keys
    // each followed by an arrow, all at once: thirty-one starts and stops, ending stopped. Typed
    // through the X server, as a person's keys come, where there is one.
    std::vector<std::string> keys = {"F6", "Right", "Right", "Down"};
    keys.insert(keys.end(), 15, "F6");
    for (const char* key :
         {"F6", "Escape", "F6", "Return", "F6", "Right", "Return", "Escape", "F6", "F6", "F6", "Up", "Up", "Escape"})
        keys.push_back(key);
    for (int i = 0; i < 40; ++i) {
        keys.push_back("F6");
        keys.push_back("Right");
    }
    const std::map<std::string, WORD> virtualKeys = {{"F6", VK_F6}, {"Right", VK_RIGHT},   {"Down", VK_DOWN},
                                                     {"Up", VK_UP}, {"Escape", VK_ESCAPE}, {"Return", VK_RETURN}};
    std::vector<INPUT> inputs;
    for (const std::string& key : keys) {
        inputs.push_back(KeyInput(virtualKeys.at(key), false));
        inputs.push_back(KeyInput(virtualKeys.at(key), true));
    }
    for (int round = GetParam() * kBurstsPerTest; round < (GetParam() + 1) * kBurstsPerTest; ++round) {
        SCOPED_TRACE("burst " + std::to_string(round + 1) +
                     (UnderWindowManager() ? " under " + WindowManagerName() : ""));
        ASSERT_NO_FATAL_FAILURE(FocusPicker());
        if (!ScreenKeys(keys)) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        // Whichever keys the system delivered, the pick ends where its window and caption say.
        // Each start copies the whole screen: the burst takes a while on a busy machine.
        ASSERT_NO_FATAL_FAILURE(Barrier(60000ms));
        const bool picking = StartStopCaption() == "Stop";
        ASSERT_TRUE(Agree(picking));
        if (picking) {
            KeyPress(VK_ESCAPE);
            ASSERT_TRUE(AgreeBackInPlace());
        }
    }
    ASSERT_TRUE(app->Close());
}

INSTANTIATE_TEST_SUITE_P(Bursts, PickStateBurstTest, ::testing::Range(0, kBurstTests));

}  // namespace
}  // namespace e2e
