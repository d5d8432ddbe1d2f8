#include "ui/TransparentButton.h"

#include "ui/Application.h"
#include "ui/Handles.h"

namespace {
// The glyph that every glyph button shares, loaded once for the whole run.
HBITMAP SharedGlyph(SIZE& size) {
    static BitmapHandle glyph(
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), L"BUTTONGLYPH", IMAGE_BITMAP, 0, 0, 0)));
    static SIZE glyphSize = [] {
        BITMAP info{};
        if (glyph) GetObjectW(glyph.Get(), sizeof info, &info);
        return SIZE{info.bmWidth, info.bmHeight};
    }();
    size = glyphSize;
    return glyph.Get();
}
}  // namespace

void TTransparentButton::SetCaption(const std::string& caption) {
    m_caption = caption;
    Invalidate();
}

void TTransparentButton::Paint(HDC dc, const RECT& bounds) {
    bool down = m_pressed && m_inside;
    int offset = down ? 1 : 0;
    SIZE size{};
    if (HBITMAP glyph = SharedGlyph(size)) {
        MemoryDC source(dc);
        SelectedObject selected(source.Get(), glyph);
        int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        int glyphWidth = Scale(size.cx), glyphHeight = Scale(size.cy);
        TransparentBlt(dc, bounds.left + (width - glyphWidth) / 2 + offset,
                       bounds.top + (height - glyphHeight) / 2 + offset, glyphWidth, glyphHeight, source.Get(), 0, 0,
                       size.cx, size.cy, RGB(255, 0, 255));
    }
    RECT text = bounds;
    OffsetRect(&text, offset, offset);
    SelectedObject font(dc, Application.Font(TFontStyle{true, false}, Dpi()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? clWhite : RGB(160, 160, 160));
    DrawTextA(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TTransparentButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        m_pressed = true;
        m_inside = true;
        Invalidate();
    }
    TControl::MouseDown(button, shift, x, y);
}

void TTransparentButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft && m_pressed) {
        m_pressed = false;
        Invalidate();
    }
    TControl::MouseUp(button, shift, x, y);
}

void TTransparentButton::MouseEnter() {
    m_inside = true;
    if (m_pressed) Invalidate();
}

void TTransparentButton::MouseLeave() {
    m_inside = false;
    if (m_pressed) Invalidate();
}
