#include "ui/PointerCheck.h"

#include <windowsx.h>

#include <utility>

namespace {
// A hand that moves gives a move every few milliseconds: a tick without one means the pointer
// rests, or moved unreported.
constexpr UINT kQuietPeriod = 100;

// The pointer's place when the message being handled was taken from the queue: the account the
// mouse messages come from. (Wine's GetCursorPos asks the X server instead once its own place
// is 100 ms old, and the two differ after a program moved the pointer by sending input.)
POINT MessagePoint() {
    DWORD place = GetMessagePos();
    return POINT{GET_X_LPARAM(place), GET_Y_LPARAM(place)};
}
}  // namespace

TPointerCheck::TPointerCheck(std::function<void(POINT)> onMissedMove) : m_onMissedMove(std::move(onMissedMove)) {}

TPointerCheck::~TPointerCheck() { Stop(); }

void TPointerCheck::Start(HWND window) {
    Stop();
    m_last = MessagePoint();
    m_window = window;
    m_movedSinceTick = false;
    m_running = SetTimer(window, kTimerId, kQuietPeriod, nullptr) != 0;
}

void TPointerCheck::Moved(POINT screenPoint) {
    m_last = screenPoint;
    m_movedSinceTick = true;
}

void TPointerCheck::Stop() {
    if (m_running && IsWindow(m_window)) KillTimer(m_window, kTimerId);
    m_running = false;
}

void TPointerCheck::Tick() {
    if (!m_running) return;
    if (m_movedSinceTick) {
        m_movedSinceTick = false;
        return;
    }
    POINT now = MessagePoint();
    if (now.x == m_last.x && now.y == m_last.y) return;
    // Looked at once per place: where the callback does nothing, the next ticks do nothing either.
    m_last = now;
    m_onMissedMove(now);
}
