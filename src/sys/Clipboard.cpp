#include "sys/Clipboard.h"

#include <cstring>

#include "core/Error.h"
#include "core/ScopeExit.h"
#include "win/Handles.h"

namespace {
constexpr int kOpenAttempts = 10;
constexpr DWORD kOpenRetryPause = 20;  // milliseconds

// Clipboard viewers and Wine's bridge to the X clipboard open the clipboard for a moment after
// every change: a copy that meets one of them tries again for a short while before it fails.
bool OpenClipboardPatiently(HWND owner) {
    for (int attempt = 1;; ++attempt) {
        if (OpenClipboard(owner)) return true;
        if (attempt == kOpenAttempts) return false;
        Sleep(kOpenRetryPause);
    }
}
}  // namespace

void PutTextOnClipboard(const std::string& text, HWND owner) {
    if (!OpenClipboardPatiently(owner)) throw EError("Cannot open clipboard");
    ScopeExit close([] { CloseClipboard(); });
    // The text is made ready before the clipboard is emptied, so a failure there leaves the
    // clipboard as it was. Every failure raises the error, so the caller records nothing as copied.
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1));
    if (!memory) throw EError("Not enough memory to copy the text to the clipboard");
    void* bytes = GlobalLock(memory.Get());
    if (!bytes) throw EError("Cannot prepare the text for the clipboard");
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory.Get());
    if (!EmptyClipboard()) throw EError("Cannot open clipboard");
    if (!SetClipboardData(CF_TEXT, memory.Get())) throw EError("Cannot put the text on the clipboard");
    memory.Release();  // the clipboard owns it now
}
