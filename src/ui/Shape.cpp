#include "ui/Shape.h"

void TShape::Paint(HDC dc, const RECT& bounds) {
    if (!m_brush || m_brushColor != BrushColor) {
        m_brush.Reset(CreateSolidBrush(BrushColor));
        m_brushColor = BrushColor;
    }
    // An outline in the fill's colour is part of the fill: the same pixels in one call.
    if (PenColor == BrushColor) {
        FillRect(dc, &bounds, m_brush.Get());
        return;
    }
    if (!m_pen || m_penColor != PenColor) {
        m_pen.Reset(CreatePen(PS_SOLID, 1, PenColor));
        m_penColor = PenColor;
    }
    SelectedObject selectedPen(dc, m_pen.Get());
    SelectedObject selectedBrush(dc, m_brush.Get());
    Rectangle(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
}
