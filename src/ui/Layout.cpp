#include "ui/Layout.h"

#include <stdexcept>
#include <string>

#include "ui/ButtonControl.h"
#include "ui/Edit.h"
#include "ui/FlatToggle.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace {
// The looks a kind of control can take; every control can show a hint.
unsigned LooksOf(const TControl& control) {
    if (dynamic_cast<const TLabel*>(&control)) return lkFixedSize | lkBold | lkLink | lkShowHint;
    if (dynamic_cast<const TImage*>(&control)) return lkFixedSize | lkShowHint;
    if (dynamic_cast<const TPanel*>(&control)) return lkLowered | lkShowHint;
    if (dynamic_cast<const TEdit*>(&control)) return lkBorderless | lkReadOnly | lkShowHint;
    return lkShowHint;
}

// Looks that decide how the first text is measured come before it.
void ApplyLook(TControl& control, unsigned look) {
    if (look & ~LooksOf(control))
        throw std::logic_error("the layout gives a look its control cannot take: " + control.Name());
    if (auto* label = dynamic_cast<TLabel*>(&control)) {
        if (look & lkFixedSize) label->AutoSize = false;
        if (look & lkBold) label->Bold = true;
        if (look & lkLink) {
            label->FontColor = clBlue;
            label->Underline = true;
            label->Cursor = crHandPoint;
        }
    } else if (auto* image = dynamic_cast<TImage*>(&control)) {
        if (look & lkFixedSize) image->AutoSize = false;
    } else if (auto* panel = dynamic_cast<TPanel*>(&control)) {
        if (look & lkLowered) panel->BevelOuter = TBevel::bvLowered;
    } else if (auto* edit = dynamic_cast<TEdit*>(&control)) {
        if (look & lkBorderless) edit->Border = false;
        if (look & lkReadOnly) edit->ReadOnly = true;
    }
    if (look & lkShowHint) control.ShowHint = true;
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
