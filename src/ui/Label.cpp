#include "ui/Label.h"

#include "ui/AccessibleTree.h"
#include "ui/Application.h"
#include "ui/Dpi.h"
#include "ui/InkCanvas.h"
#include "ui/Layout.h"
#include "ui/TextDrawing.h"
#include "win/Handles.h"

namespace {
int Ascent(HDC dc, HFONT font) {
    SelectedObject selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmAscent;
}
}  // namespace

unsigned TLabel::AcceptedLooks() const {
    return lkFixedSize | lkBold | lkLink | lkRightAligned | TControl::AcceptedLooks();
}

void TLabel::TakeLook(unsigned look) {
    if (look & lkFixedSize) AutoSize = false;
    if (look & lkBold) Bold = true;
    if (look & lkRightAligned) AlignRight = true;
    if (look & lkLink) {
        FontColor = clBlue;
        Underline = true;
        Cursor = crHandPoint;
    }
    TControl::TakeLook(look);
}

void TLabel::SetCaption(const std::string& caption) {
    m_caption = caption;
    AdjustSize();
    Invalidate();
    NotifyAccessible(*this, EVENT_OBJECT_NAMECHANGE);
}

void TLabel::SetColor(TColor color) {
    // The swatch is set at every pointer move, mostly to the colour it already shows.
    if (!Transparent && color == m_color) return;
    m_color = color;
    Transparent = false;
    Invalidate();
}

void TLabel::AdjustSize() {
    if (!AutoSize) return;
    SIZE measured =
        MeasureTextOnScreen(Application.Font(TFontStyle{Bold, Underline}, kDesignDpi), m_caption, DT_NOPREFIX);
    SetBounds(Left(), Top(), measured.cx, measured.cy ? measured.cy : Height());
}

void TLabel::Paint(HDC dc, const RECT& bounds) {
    RECT area = bounds;
    if (!Transparent) {
        BrushHandle brush(CreateSolidBrush(m_color));
        FillRect(dc, &area, brush.Get());
    }
    if (m_caption.empty()) return;
    HFONT font = DrawingFont(dc);
    HFONT designed = Application.Font(TFontStyle{Bold, Underline}, Dpi());
    if (font != designed) {
        // Smaller letters stand on the line the designed ones would, beside the texts around them.
        area.top += Ascent(dc, designed) - Ascent(dc, font);
    }
    SelectedObject selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? FontColor : GetSysColor(COLOR_GRAYTEXT));
    const UINT format = DT_NOPREFIX | DT_TOP | DT_LEFT;
    if (!Underline && !AlignRight) {
        DrawTextIn(dc, m_caption, area, format);
        return;
    }
    // Some faces draw their letters narrower than they measure, by a few pixels over a text at
    // some sizes: a caption that ends at its box's edge, and an underline, go by where the
    // letters' ink ends, not by the measured width.
    const int inkEnd = InkBoxOf(font, m_caption).Right + 1;
    // A right-aligned caption keeps the one blank column that the designed face leaves after its
    // last letter.
    if (AlignRight) area.left = area.right - inkEnd - 1;
    int saved = SaveDC(dc);
    if (Underline) IntersectClipRect(dc, area.left, area.top, area.left + inkEnd, area.bottom);
    DrawTextIn(dc, m_caption, area, format);
    RestoreDC(dc, saved);
}

HFONT TLabel::DrawingFont(HDC dc) {
    HFONT font = Application.Font(TFontStyle{Bold, Underline}, Dpi());
    // A designed box is exact for the designed face at 96 DPI; another face at another DPI may
    // need a little more room for a short caption than the box scales to.
    if (AutoSize || m_caption.empty()) return font;
    int width = PixelWidth();
    if (m_fittedCaption == m_caption && m_fittedDpi == Dpi() && m_fittedWidth == width) {
        return m_fittedFont ? m_fittedFont.Get() : font;
    }
    m_fittedCaption = m_caption;
    m_fittedDpi = Dpi();
    m_fittedWidth = width;
    m_fittedFont.Reset();
    auto fits = [&](HFONT candidate) {
        SelectedObject selected(dc, candidate);
        return MeasureText(dc, m_caption, DT_NOPREFIX).cx <= width;
    };
    if (fits(font)) return font;
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    LONG step = logFont.lfHeight < 0 ? 1 : -1;
    while (logFont.lfHeight + step != 0) {
        logFont.lfHeight += step;
        m_fittedFont.Reset(CreateFontIndirectW(&logFont));
        if (!m_fittedFont || fits(m_fittedFont.Get())) break;
    }
    return m_fittedFont ? m_fittedFont.Get() : font;
}
