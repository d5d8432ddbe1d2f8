#pragma once
#include <windows.h>

#include <functional>

#include "ui/Layer.h"

// Notices a pointer that went where no reported move put it. The system may report a move late
// or not at all (on a busy machine, or after a program moved the pointer itself), and a window
// that follows the pointer would then go on showing what lies beside it. While it runs, a timer
// looks at the pointer whenever no move has come since its last tick and hands a new place to the
// callback; a tick that follows a move does nothing, so moves cost nothing more than a flag.
class TPointerCheck {
public:
    // The id of the timer on the window given to Start; its WM_TIMER goes to Tick.
    static constexpr UINT_PTR kTimerId = 0x5043;

    explicit TPointerCheck(std::function<void(POINT screenPoint)> onMissedMove);
    ~TPointerCheck();
    TPointerCheck(const TPointerCheck&) = delete;
    TPointerCheck& operator=(const TPointerCheck&) = delete;

    // Starts following the pointer from where it is now.
    void Start(HWND window);
    // A move was handled with the pointer at `screenPoint`.
    void Moved(POINT screenPoint);
    void Stop();
    void Tick();

private:
    std::function<void(POINT)> m_onMissedMove;
    HWND m_window = nullptr;
    POINT m_last{};
    bool m_running = false;
    bool m_movedSinceTick = false;
};
