// Copying: the copy target and its routes (code buttons, click, double-click, Ctrl+C, Copy),
// the automatic copy when a pick ends, and the named colours.
#include "forms/tcrMain.h"

#include "core/Error.h"
#include "core/NamedColor.h"
#include "core/tcrRWOpt.h"
#include "sys/Clipboard.h"
#include "sys/ExeDirectory.h"
#include "sys/FileLines.h"
#include "ui/Application.h"

void TMainForm::CopyAutomatically() {
    if (Options.AutoCopy) PutTextOnClipboard(AutoCopyText, Application.Handle());
}

void TMainForm::edtHTMLClick(TObject* Sender) { CopyTarget = dynamic_cast<TEdit*>(Sender); }

void TMainForm::edtHTMLDblClick(TObject* Sender) {
    CopyTarget = dynamic_cast<TEdit*>(Sender);
    if (CopyTarget) {
        CopyTarget->SelectAll();
        // Until the button is released the field would follow the pointer to extend its
        // selection: a hand that moves on release would leave only part of the text selected.
        if (GetCapture() == CopyTarget->Handle()) ReleaseCapture();
    }
    btnCopy.Click();
}

void TMainForm::edtHTMLKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
    std::uint8_t low = static_cast<std::uint8_t>(Key & 0xFF);
    if ((Shift & ssCtrl) && (low == 0x43 || low == 0x63)) {
        CopyTarget = dynamic_cast<TEdit*>(Sender);
        btnCopy.Click();
    }
}

void TMainForm::btnHTMLClick(TObject* Sender) {
    const std::string& name = static_cast<TComponent*>(Sender)->Name();
    CopyTarget = dynamic_cast<TEdit*>(FindComponent("edt" + name.substr(3)));
    btnCopy.Click();
}

void TMainForm::btnCopyClick(TObject*) {
    if (!CopyTarget) {
        // Nothing chosen to copy yet.
        MessageBeep(MB_OK);
        return;
    }
    PutTextOnClipboard(CopyTarget->Text(), Application.Handle());
    Options.LastFormat = CopyTarget->Name().substr(3);
}

void TMainForm::LoadColorList() {
    std::wstring path = ExeDirectory() + L"color16.txt";
    if (!ReadFirstLines(path, kColorLinesUsed, ColorList)) throw EError("Cannot open file " + PathText(path));
}

void TMainForm::cboListClick(TObject*) {
    // Everything is worked out before anything changes, so a bad line changes nothing.
    std::uint32_t color = NamedColorValue(ColorList, cboList.ItemIndex());
    lblBox.SetColor(color);
    ClearCodes();
    ShowColor(color);
    AnnounceColor();
}

void TMainForm::cboListDblClick(TObject*) { SendMessageW(cboList.Handle(), WM_COPY, 0, 0); }
