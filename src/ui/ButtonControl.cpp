/*
 * Feeds mouse events to the shared press state and repaints the button when that state reports a
 * change. Each such change also goes to screen readers, which then read the state through
 * AccessibleState. Presses and releases are passed on to TControl after the state is updated, so
 * its handling already sees the new look.
 */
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
    if (m_press.Press(button)) PressChanged();
    TControl::MouseDown(button, shift, x, y);
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (m_press.Release(button)) PressChanged();
    TControl::MouseUp(button, shift, x, y);
}

void TButtonControl::MouseEnter() {
    // PressChanged repaints too, so the hover repaint is needed only when the press state stayed
    // the same.
    if (m_press.Enter()) PressChanged();
    else if (ShowsHover()) Invalidate();
}

void TButtonControl::MouseLeave() {
    if (m_press.Leave()) PressChanged();
    else if (ShowsHover()) Invalidate();
}

void TButtonControl::PressChanged() {
    Invalidate();
    NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
}

std::string TButtonControl::AccessibleName() const {
    return m_caption.empty() ? TControl::AccessibleName() : m_caption;
}

DWORD TButtonControl::AccessibleState() const {
    return TControl::AccessibleState() | (Down() ? STATE_SYSTEM_PRESSED : 0);
}

void TButtonControl::PaintCaption(HDC dc, RECT bounds, TFontStyle style, TColor color) {
    // `bounds` is a copy, so the shift does not reach the caller's rectangle.
    if (Down()) OffsetRect(&bounds, 1, 1);
    SelectedObject font(dc, Application.Font(style, Dpi()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    // DT_NOPREFIX draws an ampersand in the caption as it stands instead of underlining the next
    // letter.
    DrawTextIn(dc, m_caption, bounds, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
