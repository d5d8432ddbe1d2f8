/*
 * Paints an etched frame with the caption set into its top edge. Layering makes the break: the
 * full frame is drawn first, a strip in the box's own colour covers it, then the text goes on top.
 */
#include "ui/GroupBox.h"

#include "ui/AccessibleTree.h"
#include "ui/Application.h"
#include "win/Handles.h"
#include "ui/TextDrawing.h"

void TGroupBox::SetCaption(const std::string& caption) {
    m_caption = caption;
    Invalidate();
    NotifyAccessible(*this, EVENT_OBJECT_NAMECHANGE);
}

LRESULT TGroupBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The caption's colour depends on Enabled(), so a change of that state needs a repaint.
    if (message == WM_ENABLE) Invalidate();
    return TWinControl::HandleMessage(message, wParam, lParam);
}

void TGroupBox::PaintContent(HDC dc, const RECT& client) {
    SelectedObject font(dc, Application.Font(TFontStyle{}, Dpi()));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The frame runs through the middle of the caption's line.
    RECT frame = client;
    frame.top = metrics.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (m_caption.empty()) return;
    SIZE measured = MeasureText(dc, m_caption, DT_SINGLELINE | DT_NOPREFIX);
    RECT text{Scale(8), 0, Scale(8) + measured.cx, measured.cy};
    RECT gap = text;
    // With Scale(8) = 8 and Scale(2) = 2, the text starts at 8 and the strip at 6.
    InflateRect(&gap, Scale(2), 0);
    BrushHandle background(CreateSolidBrush(Color));
    FillRect(dc, &gap, background.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? clWindowText() : GetSysColor(COLOR_GRAYTEXT));
    DrawTextIn(dc, m_caption, text, DT_SINGLELINE | DT_NOPREFIX);
}
