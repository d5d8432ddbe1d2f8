#include "ui/Label.h"

#include "ui/Application.h"
#include "ui/Dpi.h"
#include "ui/Handles.h"

void TLabel::SetCaption(const std::string& caption) {
    m_caption = caption;
    AdjustSize();
    Invalidate();
}

void TLabel::SetColor(TColor color) {
    m_color = color;
    Transparent = false;
    Invalidate();
}

void TLabel::AdjustSize() {
    if (!AutoSize) return;
    HDC screen = GetDC(nullptr);
    HFONT font = Application.Font(TFontStyle{Bold, Underline}, kDesignDpi);
    SelectedObject selected(screen, font);
    RECT measured{0, 0, 0, 0};
    DrawTextA(screen, m_caption.c_str(), static_cast<int>(m_caption.size()), &measured, DT_CALCRECT | DT_NOPREFIX);
    ReleaseDC(nullptr, screen);
    SetBounds(Left(), Top(), measured.right, measured.bottom ? measured.bottom : Height());
}

void TLabel::Paint(HDC dc, const RECT& bounds) {
    RECT area = bounds;
    if (!Transparent) {
        BrushHandle brush(CreateSolidBrush(m_color));
        FillRect(dc, &area, brush.Get());
    }
    if (m_caption.empty()) return;
    SelectedObject selected(dc, Application.Font(TFontStyle{Bold, Underline}, Dpi()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? FontColor : GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &area, DT_NOPREFIX | DT_LEFT | DT_TOP);
}
