/*
 * Reads and sets the Windows clipboard as CF_TEXT, polling because only one window can have it
 * open at a time. ClipboardText and SetClipboardText make one attempt each and close what they
 * opened; the other functions repeat those attempts or compare their result. ClipboardHolder
 * instead keeps the clipboard open from construction until Release or destruction, so such
 * attempts fail meanwhile.
 */
#include "Clipboard.h"

#include <cstring>

#include "Wait.h"

namespace e2e {

std::optional<std::string> ClipboardText() {
    std::optional<std::string> text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = std::string(bytes);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool SetClipboardText(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
        // The system owns the memory once SetClipboardData succeeds, so it is freed here only on
        // failure.
        if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
    return memory != nullptr;
}

std::string ClipboardNow() {
    std::optional<std::string> text;
    WaitUntil([&] { return (text = ClipboardText()).has_value(); }, 2000ms);
    return text.value_or("<no text on the clipboard>");
}

bool ClipboardShows(const std::string& text) {
    // An unreadable clipboard yields no value, which differs even from an empty `text`.
    return WaitUntil([&] { return ClipboardText() == text; });
}

bool PutSentinel() {
    return WaitUntil([] { return SetClipboardText(kSentinel); }, 2000ms);
}

bool ClipboardChangedTo(DWORD sequence, const std::string& expected) {
    if (GetClipboardSequenceNumber() == sequence) return false;
    std::optional<std::string> text = ClipboardText();
    return text && *text == expected;
}

bool WaitForClipboard(DWORD sequence, const std::string& expected) {
    return WaitUntil([&] { return ClipboardChangedTo(sequence, expected); });
}

ClipboardHolder::ClipboardHolder() {
    m_window = CreateWindowExW(0, L"STATIC", L"clipboard holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    m_open = WaitUntil([this] { return OpenClipboard(m_window) != FALSE; }, 2000ms);
}

ClipboardHolder::~ClipboardHolder() {
    Release();
    DestroyWindow(m_window);
}

void ClipboardHolder::Release() {
    // Clearing m_open afterwards lets the destructor follow an explicit Release without closing
    // the clipboard twice.
    if (m_open) CloseClipboard();
    m_open = false;
}

}  // namespace e2e
