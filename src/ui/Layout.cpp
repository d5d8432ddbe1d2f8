/*
 * Walks the rows once, giving each control its looks, parent, box, text and hint; the first row
 * its control cannot take throws std::logic_error, with the earlier rows already applied.
 */
#include "ui/Layout.h"

#include <stdexcept>
#include <string>

namespace {
// Looks that decide how the first text is measured come before it.
void ApplyLook(TControl& control, unsigned look) {
    if (look & ~control.AcceptedLooks())
        throw std::logic_error("the layout gives a look its control cannot take: " + control.Name());
    control.TakeLook(look);
}
}  // namespace

void ApplyLayout(std::span<const TLayoutRow> rows) {
    for (const TLayoutRow& row : rows) {
        ApplyLook(row.Control, row.Look);
        row.Control.SetParent(&row.Parent);
        row.Control.SetBounds(row.Left, row.Top, row.Width, row.Height);
        // Follows SetBounds because a self-sizing label keeps its left and top but replaces the
        // designed width.
        if (row.Caption && !row.Control.TakeFirstText(row.Caption))
            throw std::logic_error("the layout gives a text to a control without one: " + row.Control.Name());
        if (row.Hint) row.Control.Hint = row.Hint;
    }
}
