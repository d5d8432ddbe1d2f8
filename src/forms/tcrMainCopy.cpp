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

void TMainForm::edtHTMLClick(TObject* Sender) { CopyTarget = FormatOf(Sender); }

void TMainForm::edtHTMLDblClick(TObject* Sender) {
    CopyTarget = FormatOf(Sender);
    if (CopyTarget) {
        TEdit& field = CodeRow(*CopyTarget).Field;
        field.SelectAll();
        // Until the button is released the field would follow the pointer to extend its
        // selection: a hand that moves on release would leave only part of the text selected.
        if (GetCapture() == field.Handle()) ReleaseCapture();
    }
    btnCopy.Click();
}

void TMainForm::edtHTMLKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
    std::uint8_t low = static_cast<std::uint8_t>(Key & 0xFF);
    if ((Shift & ssCtrl) && (low == 0x43 || low == 0x63)) {
        CopyTarget = FormatOf(Sender);
        btnCopy.Click();
    }
}

void TMainForm::btnHTMLClick(TObject* Sender) {
    CopyTarget = FormatOf(Sender);
    btnCopy.Click();
}

void TMainForm::btnCopyClick(TObject*) {
    if (!CopyTarget) {
        // Nothing chosen to copy yet.
        MessageBeep(MB_OK);
        return;
    }
    PutTextOnClipboard(CodeRow(*CopyTarget).Field.Text(), Application.Handle());
    Options.LastFormat = FormatName(*CopyTarget);
}

void TMainForm::LoadColorList() {
    std::wstring path = ExeDirectory() + L"color16.txt";
    if (!ReadFirstLines(path, kColorLinesUsed, ColorList)) throw EError("Cannot open file " + PathText(path));
}

void TMainForm::cboListClick(TObject*) {
    // Everything is worked out before anything changes, so a bad line changes nothing.
    ShowChosenColor(NamedColorValue(ColorList, cboList.ItemIndex()));
}

void TMainForm::ShowChosenColor(std::uint32_t Color) {
    ShowGivenSwatch(Color);
    ClearCodes();
    ShowColor(Color);
    RememberShownColor();
    AnnounceColor();
}

void TMainForm::cboListDblClick(TObject*) { SendMessageW(cboList.Handle(), WM_COPY, 0, 0); }
