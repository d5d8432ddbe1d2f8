#include "ui/ButtonControl.h"

#include "ui/AccessibleTree.h"
#include "win/Handles.h"
#include "ui/TextDrawing.h"

void TButtonControl::SetCaption(const std::string& caption) {
    m_caption = caption;
    Invalidate();
    NotifyAccessible(*this, EVENT_OBJECT_NAMECHANGE);
}

void TButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        // A press reaches the control under the pointer.
        m_pressed = true;
        m_inside = true;
        Invalidate();
        NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
    }
    TControl::MouseDown(button, shift, x, y);
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft && m_pressed) {
        m_pressed = false;
        Invalidate();
        NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
    }
    TControl::MouseUp(button, shift, x, y);
}

void TButtonControl::MouseEnter() {
    m_inside = true;
    if (m_pressed || ShowsHover()) Invalidate();
    if (m_pressed) NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
}

void TButtonControl::MouseLeave() {
    m_inside = false;
    if (m_pressed || ShowsHover()) Invalidate();
    if (m_pressed) NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
}

std::string TButtonControl::AccessibleName() const {
    return m_caption.empty() ? TControl::AccessibleName() : m_caption;
}

DWORD TButtonControl::AccessibleState() const {
    return TControl::AccessibleState() | (Down() ? STATE_SYSTEM_PRESSED : 0);
}

void TButtonControl::PaintCaption(HDC dc, RECT bounds, TFontStyle style, TColor color) {
    if (Down()) OffsetRect(&bounds, 1, 1);
    SelectedObject font(dc, Application.Font(style, Dpi()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextIn(dc, m_caption, bounds, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
