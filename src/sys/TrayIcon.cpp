#include "sys/TrayIcon.h"

#include <shellapi.h>

#include <cstring>

namespace {
constexpr UINT kIconId = 1;

// The first form of the record, without the later fields; its size is that form's size on this
// platform, so every shell recognises it.
NOTIFYICONDATAA ShortRecord(HWND window) {
    NOTIFYICONDATAA record{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record.hWnd = window;
    record.uID = kIconId;
    return record;
}
}  // namespace

bool TTrayIcon::Add(HWND window, UINT callbackMessage, HICON icon, const char* tip) {
    m_window = window;
    NOTIFYICONDATAA record = ShortRecord(window);
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = callbackMessage;
    record.hIcon = icon;
    // The first form's tip is 64 bytes, zero-filled after the text.
    strncpy(record.szTip, tip, 63);
    return Shell_NotifyIconA(NIM_ADD, &record) != FALSE;
}

void TTrayIcon::Remove() {
    if (!m_window) return;
    NOTIFYICONDATAA record = ShortRecord(m_window);
    Shell_NotifyIconA(NIM_DELETE, &record);
    m_window = nullptr;
}
