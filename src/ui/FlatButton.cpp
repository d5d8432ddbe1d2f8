#include "ui/FlatButton.h"

#include "ui/Application.h"
#include "ui/Handles.h"

TFlatButton::TFlatButton(TComponent* owner, std::string name)
    : TControl(owner, std::move(name)),
      Color(clBtnFace()),
      ColorFocused(clBtnFace()),
      ColorDown(clBtnFace()),
      ColorBorder(clBtnFace()) {}

void TFlatButton::SetCaption(const std::string& caption) {
    m_caption = caption;
    Invalidate();
}

void TFlatButton::Paint(HDC dc, const RECT& bounds) {
    TColor face = (m_pressed && m_inside) ? ColorDown : (m_inside ? ColorFocused : Color);
    BrushHandle faceBrush(CreateSolidBrush(face));
    FillRect(dc, &bounds, faceBrush.Get());
    BrushHandle borderBrush(CreateSolidBrush(ColorBorder));
    FrameRect(dc, &bounds, borderBrush.Get());
    RECT text = bounds;
    if (m_pressed && m_inside) OffsetRect(&text, 1, 1);
    SelectedObject font(dc, Application.Font(TFontStyle{}, Dpi()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? clWindowText() : GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TFlatButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        m_pressed = true;
        Invalidate();
    }
    TControl::MouseDown(button, shift, x, y);
}

void TFlatButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft && m_pressed) {
        m_pressed = false;
        Invalidate();
    }
    TControl::MouseUp(button, shift, x, y);
}

void TFlatButton::MouseEnter() {
    m_inside = true;
    Invalidate();
}

void TFlatButton::MouseLeave() {
    m_inside = false;
    Invalidate();
}
