// The picker window for a screen reader and the keyboard: the names of the controls that show no
// text of their own, the colour announced when a pick ends, F1, and the menu of commands that the
// context-menu key opens.
#include "core/ColorCode.h"
#include "forms/tcrMain.h"
#include "ui/AccessibleTree.h"
#include "ui/PopupMenu.h"

void TMainForm::SetUpAccessibility() {
    // A field is named after its code button, the zoom and the colour list after their labels.
    for (TCodeRow& row : CodeRows) row.Field.SetAccessibleName(row.Button.Caption());
    edtZoom.SetAccessibleName(lblZoom.Caption());
    udZoom.SetAccessibleName(lblZoom.Caption());
    cboList.SetAccessibleName(lblColorName.Caption());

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
    for (TCodeRow& row : CodeRows) NotifyAccessible(row.Field, EVENT_OBJECT_VALUECHANGE);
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
    ClientToScreen(pnlClient.Handle(), &panelCorner);
    menu.PopupAtFocus(Handle(), panelCorner);
}
