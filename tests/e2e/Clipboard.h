#pragma once
// The clipboard as the tests read and set it, and a clipboard held open by another program.
#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// The clipboard's text, or nothing when it cannot be opened or holds no text.
std::optional<std::string> ClipboardText();
bool SetClipboardText(const std::string& text);

// The clipboard's text. Other programs (Wine's bridge to the X clipboard among them) open the
// clipboard for a moment after each change, so opening it is tried again for a while.
std::string ClipboardNow();
// Waits until the clipboard holds `text`.
bool ClipboardShows(const std::string& text);

// The text the tests leave on the clipboard to see whether the program replaces it.
constexpr const char* kSentinel = "left by the test";
bool PutSentinel();

// Waits until the clipboard has changed since `sequence` (GetClipboardSequenceNumber) and holds
// `expected`. The clipboard is opened only after the change, never while the program may be
// about to open it.
bool WaitForClipboard(DWORD sequence, const std::string& expected);
// The same, without waiting.
bool ClipboardChangedTo(DWORD sequence, const std::string& expected);

// Keeps the clipboard open on a window of our own, as a program in the middle of using it.
class ClipboardHolder {
public:
    ClipboardHolder();
    ~ClipboardHolder();
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    bool Holding() const { return m_open; }
    void Release();

private:
    HWND m_window = nullptr;
    bool m_open = false;
};

}  // namespace e2e
