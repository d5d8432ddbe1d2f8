#include "ui/PointerCheck.h"

#include <utility>

#include "ui/Pointer.h"

namespace {
// A hand that moves gives a move every few milliseconds: a tick without one means the pointer
// rests, or moved unreported.
constexpr UINT kQuietPeriod = 100;
}  // namespace

TPointerCheck::TPointerCheck(std::function<void(POINT)> onMissedMove) : m_onMissedMove(std::move(onMissedMove)) {}

TPointerCheck::~TPointerCheck() { Stop(); }

void TPointerCheck::Start(HWND window) {
    Stop();
    m_last = TPointer::Place();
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
    POINT now = TPointer::Place();
    if (now.x == m_last.x && now.y == m_last.y) return;
    // Looked at once per place: where the callback does nothing, the next ticks do nothing either.
    m_last = now;
    m_onMissedMove(now);
}
