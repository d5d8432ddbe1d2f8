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

bool ClipboardHasText() { return IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT); }

std::optional<std::string> TextFromClipboard(HWND owner, std::size_t mostChars) {
    if (!OpenClipboardPatiently(owner)) throw EError("Cannot open clipboard");
    ScopeExit close([] { CloseClipboard(); });
    // The clipboard owns the data: it is locked while it is read and never freed here.
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return std::nullopt;
    const auto* wide = static_cast<const wchar_t*>(GlobalLock(data));
    if (!wide) throw EError("Cannot read the clipboard");
    ScopeExit unlock([data] { GlobalUnlock(data); });
    // A text that another program left without its NUL ends with its memory block.
    const std::size_t inBlock = GlobalSize(data) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < inBlock && length < mostChars && wide[length] != L'\0') ++length;
    if (length == 0) return std::string();
    const int units = static_cast<int>(length);
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, units, nullptr, 0, nullptr, nullptr);
    if (size <= 0) throw EError("Cannot read the clipboard");
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, units, text.data(), size, nullptr, nullptr);
    return text;
}
