#include "ui/GroupBox.h"

#include "ui/Application.h"
#include "ui/Handles.h"

void TGroupBox::SetCaption(const std::string& caption) {
    m_caption = caption;
    Invalidate();
}

LRESULT TGroupBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) Invalidate();
    return TWinControl::HandleMessage(message, wParam, lParam);
}

void TGroupBox::PaintBackground(HDC dc, const RECT& client) {
    TWinControl::PaintBackground(dc, client);
    SelectedObject font(dc, Application.Font(TFontStyle{}, Dpi()));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The frame runs through the middle of the caption's line.
    RECT frame = client;
    frame.top = metrics.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (m_caption.empty()) return;
    RECT text{0, 0, 0, 0};
    DrawTextA(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &text,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    OffsetRect(&text, Scale(8), 0);
    RECT gap = text;
    InflateRect(&gap, Scale(2), 0);
    BrushHandle background(CreateSolidBrush(Color));
    FillRect(dc, &gap, background.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? clWindowText() : GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &text, DT_SINGLELINE | DT_NOPREFIX);
}
