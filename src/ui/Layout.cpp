#include "ui/Layout.h"

#include <stdexcept>
#include <string>

#include "ui/ButtonControl.h"
#include "ui/Edit.h"
#include "ui/FlatToggle.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"

namespace {
// Looks that decide how the first text is measured come before it.
void ApplyLook(TControl& control, unsigned look) {
    if (look & ~control.AcceptedLooks())
        throw std::logic_error("the layout gives a look its control cannot take: " + control.Name());
    control.TakeLook(look);
}

void SetFirstText(TControl& control, const char* text) {
    if (auto* label = dynamic_cast<TLabel*>(&control)) label->SetCaption(text);
    else if (auto* button = dynamic_cast<TButtonControl*>(&control)) button->SetCaption(text);
    else if (auto* toggle = dynamic_cast<TFlatToggle*>(&control)) toggle->SetCaption(text);
    else if (auto* group = dynamic_cast<TGroupBox*>(&control)) group->SetCaption(text);
    else if (auto* edit = dynamic_cast<TEdit*>(&control)) edit->SetText(text);
    else throw std::logic_error("the layout gives a text to a control without one: " + control.Name());
}
}  // namespace

void ApplyLayout(std::span<const TLayoutRow> rows) {
    for (const TLayoutRow& row : rows) {
        ApplyLook(row.Control, row.Look);
        row.Control.SetParent(&row.Parent);
        row.Control.SetBounds(row.Left, row.Top, row.Width, row.Height);
        if (row.Caption) SetFirstText(row.Control, row.Caption);
        if (row.Hint) row.Control.Hint = row.Hint;
    }
}
