#pragma once
#include <windows.h>

#include "sys/Layer.h"

// The program's icon in the notification area: id 1 on a window, which receives the callback
// message with the mouse message over the icon in lParam. It removes itself when destroyed.
class TTrayIcon {
public:
    TTrayIcon() = default;
    ~TTrayIcon() { Remove(); }
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // Adds the icon, or adds it again for a shell that restarted and forgot it; true when the
    // shell took it.
    bool Add(HWND window, UINT callbackMessage, HICON icon, const char* tip);
    // Removes the icon, once; a failure is not reported.
    void Remove();

private:
    HWND m_window = nullptr;
};
