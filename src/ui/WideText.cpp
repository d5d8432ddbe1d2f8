/*
 * Converts text in two passes, measuring and then filling.
 */
#include "ui/WideText.h"

#include <windows.h>

std::wstring WideText(const std::string& text) {
    const int size = static_cast<int>(text.size());
    // An empty text makes this return 0, giving an empty string.
    int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}
