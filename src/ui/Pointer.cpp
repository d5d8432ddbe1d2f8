#include "ui/Pointer.h"

#include <windowsx.h>

#include <algorithm>

POINT TPointer::Place() {
    DWORD place = GetMessagePos();
    return POINT{GET_X_LPARAM(place), GET_Y_LPARAM(place)};
}

POINT TPointer::MoveTo(POINT screenPoint) {
    // The system holds the pointer inside the desktop; the place is worked out here rather than
    // asked for afterwards, for the reason given in the header.
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
    int bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
    POINT place{std::clamp<LONG>(screenPoint.x, left, right), std::clamp<LONG>(screenPoint.y, top, bottom)};
    SetCursorPos(place.x, place.y);
    return place;
}
