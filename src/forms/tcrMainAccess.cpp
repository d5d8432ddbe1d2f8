// The picker window for a screen reader and the keyboard: the names of the controls that show no
// text of their own, the colour announced when a pick ends, F1 and the context-menu key.
#include "core/ColorCode.h"
#include "forms/tcrMain.h"
#include "ui/AccessibleTree.h"

void TMainForm::SetUpAccessibility() {
    // A field is named after its code button, the zoom and the colour list after their labels.
    for (TCodeRow& row : CodeRows) row.Field.SetAccessibleName(row.Button.Caption());
    SetUpReadingDescriptions();
    edtZoom.SetAccessibleName(lblZoom.Caption());
    udZoom.SetAccessibleName(lblZoom.Caption());
    cboList.SetAccessibleName(lblColorName.Caption());

    lblBox.SetAccessibleRole(TAccessibleRole::Graphic);
    lblBox.SetAccessibleName("Color");
    lblBox.SetAccessibleValue([this] {
        TColorCode code;
        GetColorCode(m_swatchStandsFor.value_or(lblBox.Color()), code);
        return code.HTML;
    });
    imgZoom.SetAccessibleRole(TAccessibleRole::Graphic);
    imgZoom.SetAccessibleName("Magnifier");
    imgZoom.SetAccessibleValue([this] { return std::to_string(udZoom.Position()); });

    OnHelp = [this](TObject* s) { imgHelpClick(s); };
    OnContextPopup = [this](TObject* s) { FormContextPopup(s); };
}

void TMainForm::AnnounceColor() {
    for (TCodeRow& row : CodeRows) NotifyAccessible(row.Field, EVENT_OBJECT_VALUECHANGE);
    NotifyAccessible(lblBox, EVENT_OBJECT_VALUECHANGE);
}
