/*
 * Looks up cursors by number and lists the monitors, asking the system afresh at each call.
 */
#include "ui/Screen.h"

#include "ui/Control.h"

TScreen Screen;

HCURSOR TScreen::Cursor(int number) const {
    auto found = m_cursors.find(number);
    // An entry stored as null counts as absent and falls through to a system cursor, as an unknown
    // number does.
    if (found != m_cursors.end() && found->second) return found->second;
    if (number == crHandPoint) return LoadCursorW(nullptr, IDC_HAND);
    return LoadCursorW(nullptr, IDC_ARROW);
}

std::vector<TScreenRect> TScreen::MonitorRects() const {
    std::vector<TScreenRect> monitors;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR, HDC, LPRECT area, LPARAM data) -> BOOL {
            // The lambda captures nothing so that it converts to a plain callback; the vector
            // comes through `data`.
            reinterpret_cast<std::vector<TScreenRect>*>(data)->push_back(
                TScreenRect{area->left, area->top, area->right, area->bottom});
            // FALSE would end the enumeration at this monitor.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    if (monitors.empty()) {
        // No monitor reported: the primary screen is all there is.
        monitors.push_back(TScreenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    }
    return monitors;
}
