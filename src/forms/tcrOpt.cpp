#include "forms/tcrOpt.h"

#include "core/tcrRWOpt.h"
#include "sys/Help.h"
#include "ui/Layout.h"
#include "ui/PopupMenu.h"

namespace {
constexpr char kReference[] =
    "Reference: $R=R, $G=G, $B=B; $H=H, $S=S, $L=L\n"
    "$HTML=HTML, $DELPHI=Delphi, $VC=C++, $VB=VB";
constexpr char kTemplateHint[] =
    "RGB: $R = R, $G = G, $B = B\n"
    "HSL: $H = H, $S = S, $L = L\n"
    "$HTML = HTML\n"
    "$DELPHI = Delphi\n"
    "$VC = C++\n"
    "$VB = VB";

}  // namespace

void TOptForm::PlaceControls() {
    // The dialog as designed, top to bottom; windowed controls in tab order: the check box, the hot
    // keys, then the template group. Each hot-key control sits in a lowered frame, inside a
    // borderless panel that clips it, so only the frame's bevel shows round the key.
    const TLayoutRow rows[] = {
        {imgHelp, pnlTitleBar, 347, 0, 19, 19, nullptr, lkShowHint, "Need Help? Please Click here!"},
        {chkAutoCopy, pnlClient, 32, 20, 217, 17, "Automatically copy color code to clipboard"},
        {GroupBox1, pnlClient, 32, 187, 329, 89, "ShortCut Setting"},
        {Label1, GroupBox1, 24, 27, 112, 13, "Start/Stop picking color", lkFixedSize},
        {Panel4, GroupBox1, 192, 24, 90, 20, nullptr, lkLowered},
        {Panel5, Panel4, 1, 1, 88, 17},
        {hkStartStop, Panel5, -2, -2, 91, 21},
        {Label2, GroupBox1, 24, 56, 135, 13, "Copy color code to clipboard", lkFixedSize},
        {Panel6, GroupBox1, 192, 54, 90, 20, nullptr, lkLowered},
        {Panel7, Panel6, 1, 1, 88, 17},
        {hkCopy, Panel7, -2, -2, 91, 21},
        {grpAutoCopy, pnlClient, 32, 41, 329, 129},
        {rdo0, grpAutoCopy, 24, 21, 121, 17, "Custom format"},
        {rdo1, grpAutoCopy, 24, 93, 121, 17, "Last copied format"},
        {Panel8, grpAutoCopy, 41, 41, 248, 20, nullptr, lkLowered},
        {edtAutoCopyText, Panel8, 1, 1, 245, 17, nullptr, lkBorderless | lkShowHint},
        {lblExplain, grpAutoCopy, 40, 63, 0, 13},
        {btnOK, pnlClient, 77, 292, 96, 25, "OK"},
        {btnCancel, pnlClient, 219, 292, 96, 25, "Cancel"},
    };
    ApplyLayout(rows);
}

TOptForm::TOptForm() : TModelForm(nullptr, "OptForm") {
    SetPixelPosition(382, 194);
    SetFrameSize(391, 357);
    SetTitle("Option", 174);

    PlaceControls();
    imgHelp.LoadBitmapResource(L"HELPIMAGE");
    hkStartStop.SetHotKey(VK_F6);
    hkCopy.SetHotKey(VK_F7);
    imgHelp.OnClick = [this](TObject* s) { imgHelpClick(s); };
    chkAutoCopy.OnClick = [this](TObject* s) { chkAutoCopyClick(s); };
    btnOK.OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancel.OnClick = [this](TObject* s) { btnCancelClick(s); };
    // For a screen reader the hot-key controls and the template are named by what stands beside them.
    hkStartStop.SetAccessibleName(Label1.Caption());
    hkCopy.SetAccessibleName(Label2.Caption());
    edtAutoCopyText.SetAccessibleName(rdo0.Caption());
    OnHelp = [this](TObject* s) { imgHelpClick(s); };
    OnContextPopup = [this](TObject* s) { FormContextPopup(s); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    FinishCreation();
}

void TOptForm::FormCreate(TObject*) {
    chkAutoCopy.SetChecked(Options.AutoCopy != 0);
    if (Options.CopyMode == 0) rdo0.SetChecked(true);
    else rdo1.SetChecked(true);
    hkStartStop.SetHotKey(Options.StartStopKey);
    hkCopy.SetHotKey(Options.CopyKey);
    edtAutoCopyText.SetText(Options.CustomFormat);
    SetAutoCopyState(this);
    lblExplain.SetCaption(kReference);
    edtAutoCopyText.Hint = kTemplateHint;
}

void TOptForm::SetAutoCopyState(TObject*) {
    bool enabled = chkAutoCopy.Checked();
    grpAutoCopy.SetEnabled(enabled);
    edtAutoCopyText.SetEnabled(enabled);
    rdo0.SetEnabled(enabled);
    rdo1.SetEnabled(enabled);
    lblExplain.SetEnabled(enabled);
}

void TOptForm::chkAutoCopyClick(TObject* Sender) { SetAutoCopyState(Sender); }

void TOptForm::btnOKClick(TObject*) {
    Options.AutoCopy = chkAutoCopy.Checked() ? 1 : 0;
    Options.CopyMode = rdo1.Checked() ? 1 : 0;
    Options.StartStopKey = hkStartStop.HotKey();
    Options.CopyKey = hkCopy.HotKey();
    Options.CustomFormat = edtAutoCopyText.Text();
    Close();
}

void TOptForm::btnCancelClick(TObject*) { Close(); }

void TOptForm::imgHelpClick(TObject*) { OpenHelpFile(Handle()); }

void TOptForm::FormContextPopup(TObject*) {
    // OK and Cancel take no focus and Enter and Escape do not close the dialog: from the keyboard
    // they are reached here.
    TPopupMenu menu;
    menu.Items = {{"&" + btnOK.Caption(), [this] { btnOK.Click(); }},
                  {"&" + btnCancel.Caption(), [this] { btnCancel.Click(); }},
                  {},
                  {"&Help", [this] { imgHelp.Click(); }}};
    POINT panelCorner{0, 0};
    ClientToScreen(pnlClient.Handle(), &panelCorner);
    menu.PopupAtFocus(Handle(), panelCorner);
}
