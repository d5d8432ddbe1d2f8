#pragma once
#include <windows.h>

// The program's icon in the notification area: id 1 on `window`, which receives
// `callbackMessage` with the mouse message over the icon in lParam.
// Adds the icon; true when the shell took it.
bool AddNotifyIcon(HWND window, UINT callbackMessage, HICON icon, const char* tip);
// Removes the icon; a failure is not reported.
void RemoveNotifyIcon(HWND window);
