#include "sys/Clipboard.h"

#include <cstring>

#include "core/Error.h"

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

// Open clipboard for the scope; closed on every path once opened.
class ClipboardSession {
public:
    explicit ClipboardSession(HWND owner) : m_open(OpenClipboardPatiently(owner)) {}
    ~ClipboardSession() {
        if (m_open) CloseClipboard();
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    bool Open() const { return m_open; }

private:
    bool m_open;
};

// Global memory that is freed unless handed over to the clipboard.
class GlobalMemory {
public:
    explicit GlobalMemory(SIZE_T size) : m_memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size)) {}
    ~GlobalMemory() {
        if (m_memory) GlobalFree(m_memory);
    }
    GlobalMemory(const GlobalMemory&) = delete;
    GlobalMemory& operator=(const GlobalMemory&) = delete;
    HGLOBAL Get() const { return m_memory; }
    HGLOBAL Release() {
        HGLOBAL memory = m_memory;
        m_memory = nullptr;
        return memory;
    }

private:
    HGLOBAL m_memory;
};
}  // namespace

void PutTextOnClipboard(const std::string& text, HWND owner) {
    ClipboardSession clipboard(owner);
    if (!clipboard.Open()) throw EError("Cannot open clipboard");
    // The text is made ready before the clipboard is emptied, so a failure there leaves the
    // clipboard as it was. Every failure raises the error, so the caller records nothing as copied.
    GlobalMemory memory(text.size() + 1);
    if (!memory.Get()) throw EError("Not enough memory to copy the text to the clipboard");
    void* bytes = GlobalLock(memory.Get());
    if (!bytes) throw EError("Cannot prepare the text for the clipboard");
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory.Get());
    if (!EmptyClipboard()) throw EError("Cannot open clipboard");
    if (!SetClipboardData(CF_TEXT, memory.Get())) throw EError("Cannot put the text on the clipboard");
    memory.Release();  // the clipboard owns it now
}
