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

void TPointer::ReleaseHold() {
    // Wine keeps a hold on the pointer whose area is the whole desktop even when asked to free the
    // pointer; a hold on a smaller area is freed. So the pointer is first held in an area one pixel
    // smaller on a side away from it (it does not move), then freed.
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    RECT area{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    POINT place = Place();
    if (place.x < area.right - 1) --area.right;
    else ++area.left;
    ClipCursor(&area);
    ClipCursor(nullptr);
}
