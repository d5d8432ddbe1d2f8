#pragma once
#include <windows.h>

#include <string>

#include "sys/Layer.h"

// Puts an 8-bit text on the clipboard as CF_TEXT, owned by `owner`. Throws "Cannot open
// clipboard" when another program holds it for longer than a moment.
void PutTextOnClipboard(const std::string& text, HWND owner);
