// The pointer check: a place that no reported move gave is handed over once moves stop, once;
// a tick right after a move waits, and a stopped check hands over nothing.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "UiTest.h"
#include "ui/PointerCheck.h"

namespace {

// A hidden window that passes the check's timer on to it, as a form does.
class TickingWindow {
public:
    explicit TickingWindow(TPointerCheck& check) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"PointerCheckTestWindow";
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   windowClass.hInstance, nullptr);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&check));
    }
    ~TickingWindow() { DestroyWindow(m_window); }
    TickingWindow(const TickingWindow&) = delete;
    TickingWindow& operator=(const TickingWindow&) = delete;
    HWND Handle() const { return m_window; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* check = reinterpret_cast<TPointerCheck*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_TIMER && wParam == TPointerCheck::kTimerId && check) {
            check->Tick();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
    HWND m_window = nullptr;
};

// Takes a message from the queue, which gives GetMessagePos the pointer's place now, as the
// timer's own message does.
void TakeAMessage() {
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    MSG message;
    PeekMessageW(&message, reinterpret_cast<HWND>(-1), WM_NULL, WM_NULL, PM_REMOVE);
}

}  // namespace

TEST(PointerCheckTest, APlaceNoMoveReportedIsHandedOverOnceMovesStop) {
    std::vector<POINT> handed;
    TPointerCheck check([&](POINT at) { handed.push_back(at); });
    TickingWindow window(check);
    SetCursorPos(200, 200);
    TakeAMessage();
    check.Start(window.Handle());

    // The pointer moves and nothing reports it: the timer's next quiet tick hands the place over.
    SetCursorPos(230, 210);
    ASSERT_TRUE(uitest::PumpUntil([&] { return !handed.empty(); })) << "the unreported move was not noticed";
    EXPECT_EQ(handed.back().x, 230);
    EXPECT_EQ(handed.back().y, 210);

    // From here the ticks come one at a time, by hand.
    struct Step {
        const char* What;
        POINT Pointer;
        std::optional<POINT> Reported;  // a move reported before the tick
        bool Stop;
        size_t Handed;  // places handed over in all after the tick
        POINT LastHanded;
    };
    const Step steps[] = {
        {"resting where it was handed over", {230, 210}, std::nullopt, false, 1, {230, 210}},
        {"a tick right after a move waits", {250, 210}, POINT{240, 210}, false, 1, {230, 210}},
        {"a quiet tick corrects a move reported at a stale place", {250, 210}, std::nullopt, false, 2, {250, 210}},
        {"stopped", {270, 210}, std::nullopt, true, 2, {250, 210}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        if (step.Reported) check.Moved(*step.Reported);
        if (step.Stop) check.Stop();
        SetCursorPos(step.Pointer.x, step.Pointer.y);
        TakeAMessage();
        check.Tick();
        ASSERT_EQ(handed.size(), step.Handed);
        EXPECT_EQ(handed.back().x, step.LastHanded.x);
        EXPECT_EQ(handed.back().y, step.LastHanded.y);
    }
}
