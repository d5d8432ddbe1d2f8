// The picker window for a screen reader and the keyboard: the names of the controls that show no
// text of their own, the colour announced when a pick ends, F1, and the menu of commands that the
// context-menu key opens.
#include "core/ColorCode.h"
#include "forms/tcrMain.h"
#include "ui/AccessibleTree.h"
#include "ui/PopupMenu.h"

void TMainForm::SetUpAccessibility() {
    // A field is named after its code button, the zoom and the colour list after their labels.
    const std::array<TFlatButton*, 10> buttons{&btnR, &btnG,    &btnB,      &btnH,  &btnS,
                                               &btnL, &btnHTML, &btnDELPHI, &btnVC, &btnVB};
    const std::array<TEdit*, 10> fields = CodeFields();
    for (size_t i = 0; i < fields.size(); ++i) fields[i]->SetAccessibleName(buttons[i]->Caption());
    edtZoom.SetAccessibleName(Label5.Caption());
    udZoom.SetAccessibleName(Label5.Caption());
    cboList.SetAccessibleName(Label9.Caption());

    lblBox.SetAccessibleRole(TAccessibleRole::Graphic);
    lblBox.SetAccessibleName("Colour");
    lblBox.SetAccessibleValue([this] {
        TColorCode code;
        GetColorCode(lblBox.Color(), code);
        return code.HTML;
    });
    imgZoom.SetAccessibleRole(TAccessibleRole::Graphic);
    imgZoom.SetAccessibleName("Magnifier");
    imgZoom.SetAccessibleValue([this] { return std::to_string(udZoom.Position()); });

    OnHelp = [this](TObject* s) { imgHelpClick(s); };
    OnContextPopup = [this](TObject* s) { FormContextPopup(s); };
}

void TMainForm::AnnounceColor() {
    for (TEdit* field : CodeFields()) NotifyAccessible(*field, EVENT_OBJECT_VALUECHANGE);
    NotifyAccessible(lblBox, EVENT_OBJECT_VALUECHANGE);
}

void TMainForm::FormContextPopup(TObject*) {
    // The picker's commands, each running what its button or image runs.
    TPopupMenu menu;
    menu.Items = {
        {"&" + btnStartStop.Caption(), [this] { btnStartStop.Click(); }},
        {"&" + btnCopy.Caption(), [this] { btnCopy.Click(); }},
        {"&" + btnOpt.Caption(), [this] { btnOpt.Click(); }},
        {"&" + btnAbout.Caption(), [this] { btnAbout.Click(); }},
        {},
        {"&Help", [this] { imgHelp.Click(); }},
        {"Hi&de", [this] { imgMin.Click(); }},
        {"E&xit", [this] { imgExit.Click(); }},
    };
    POINT panelCorner{0, 0};
    ClientToScreen(Panel3.Handle(), &panelCorner);
    menu.PopupAtFocus(Handle(), panelCorner);
}
