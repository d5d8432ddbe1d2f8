#include "ui/ButtonControl.h"

#include "ui/Handles.h"
#include "ui/TextDrawing.h"

void TButtonControl::SetCaption(const std::string& caption) {
    m_caption = caption;
    Invalidate();
}

void TButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        // A press reaches the control under the pointer.
        m_pressed = true;
        m_inside = true;
        Invalidate();
    }
    TControl::MouseDown(button, shift, x, y);
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft && m_pressed) {
        m_pressed = false;
        Invalidate();
    }
    TControl::MouseUp(button, shift, x, y);
}

void TButtonControl::MouseEnter() {
    m_inside = true;
    if (m_pressed || ShowsHover()) Invalidate();
}

void TButtonControl::MouseLeave() {
    m_inside = false;
    if (m_pressed || ShowsHover()) Invalidate();
}

void TButtonControl::PaintCaption(HDC dc, RECT bounds, TFontStyle style, TColor color) {
    if (Down()) OffsetRect(&bounds, 1, 1);
    SelectedObject font(dc, Application.Font(style, Dpi()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextIn(dc, m_caption, bounds, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
