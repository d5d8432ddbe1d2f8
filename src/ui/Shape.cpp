#include "ui/Shape.h"

#include "win/Handles.h"

void TShape::Paint(HDC dc, const RECT& bounds) {
    PenHandle pen(CreatePen(PS_SOLID, 1, PenColor));
    BrushHandle brush(CreateSolidBrush(BrushColor));
    SelectedObject selectedPen(dc, pen.Get());
    SelectedObject selectedBrush(dc, brush.Get());
    Rectangle(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
}
