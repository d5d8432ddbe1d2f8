#pragma once
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "sys/Layer.h"

// Puts an 8-bit text on the clipboard as CF_TEXT, owned by `owner`. Throws "Cannot open
// clipboard" when another program holds it for longer than a moment.
void PutTextOnClipboard(const std::string& text, HWND owner);

// Whether the clipboard holds a text (CF_UNICODETEXT or CF_TEXT; the system makes each from the
// other). It looks without opening the clipboard.
bool ClipboardHasText();

// The clipboard's text up to its first NUL, at most `mostChars` characters of it (the rest is
// not read), in the system's code page: a character it lacks becomes "?", never a look-alike.
// None when the clipboard holds no text. Throws "Cannot open clipboard" as PutTextOnClipboard
// does, and "Cannot read the clipboard" when its text cannot be reached.
std::optional<std::string> TextFromClipboard(HWND owner, std::size_t mostChars);
