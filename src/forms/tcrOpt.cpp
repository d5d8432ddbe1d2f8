#include "forms/tcrOpt.h"

#include "core/tcrRWOpt.h"
#include "sys/Help.h"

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

void SetUpToggle(TFlatToggle& toggle, TWinControl& parent, int left, int top, int width, const char* caption) {
    Place(toggle, parent, left, top, width, 17);
    toggle.SetCaption(caption);
    toggle.ColorDown = clBtnFace();
    toggle.ColorBorder = clBtnShadow();
}

// A lowered frame holding a borderless inner panel that clips the hot-key control inside it, so
// only the frame's bevel shows round the key.
void SetUpKeyFrame(TPanel& frame, TPanel& clip, THotKey& key, TWinControl& parent, int top, std::uint16_t designedKey) {
    Place(frame, parent, 192, top, 90, 20);
    frame.BevelOuter = TBevel::bvLowered;
    Place(clip, frame, 1, 1, 88, 17);
    Place(key, clip, -2, -2, 91, 21);
    key.SetHotKey(designedKey);
}
}  // namespace

TOptForm::TOptForm()
    : TModelForm(nullptr, "OptForm"),
      imgHelp(this, "imgHelp"),
      chkAutoCopy(this, "chkAutoCopy"),
      GroupBox1(this, "GroupBox1"),
      Label1(this, "Label1"),
      Panel4(this, "Panel4"),
      Panel5(this, "Panel5"),
      hkStartStop(this, "hkStartStop"),
      Label2(this, "Label2"),
      Panel6(this, "Panel6"),
      Panel7(this, "Panel7"),
      hkCopy(this, "hkCopy"),
      grpAutoCopy(this, "grpAutoCopy"),
      rdo0(this, "rdo0"),
      rdo1(this, "rdo1"),
      Panel8(this, "Panel8"),
      edtAutoCopyText(this, "edtAutoCopyText"),
      lblExplain(this, "lblExplain"),
      btnOK(this, "btnOK"),
      btnCancel(this, "btnCancel") {
    SetPixelPosition(382, 194);
    SetFrameSize(391, 357);
    SetTitle("Option", 174);

    imgHelp.SetParent(&Panel1);
    imgHelp.SetBounds(347, 0, 19, 19);
    imgHelp.LoadBitmapResource(L"HELPIMAGE");
    imgHelp.Hint = "Need Help? Please Click here!";
    imgHelp.ShowHint = true;
    imgHelp.OnClick = [this](TObject* s) { imgHelpClick(s); };

    // Windows are added in tab order: the check box, the hot keys, then the template group.
    SetUpToggle(chkAutoCopy, Panel3, 32, 20, 217, "Automatically copy color code to clipboard");
    chkAutoCopy.OnClick = [this](TObject* s) { chkAutoCopyClick(s); };

    Place(GroupBox1, Panel3, 32, 187, 329, 89);
    GroupBox1.SetCaption("ShortCut Setting");
    Label1.AutoSize = false;
    Place(Label1, GroupBox1, 24, 27, 112, 13);
    Label1.SetCaption("Start/Stop picking color");
    SetUpKeyFrame(Panel4, Panel5, hkStartStop, GroupBox1, 24, VK_F6);
    Label2.AutoSize = false;
    Place(Label2, GroupBox1, 24, 56, 135, 13);
    Label2.SetCaption("Copy color code to clipboard");
    SetUpKeyFrame(Panel6, Panel7, hkCopy, GroupBox1, 54, VK_F7);

    Place(grpAutoCopy, Panel3, 32, 41, 329, 129);
    SetUpToggle(rdo0, grpAutoCopy, 24, 21, 121, "Custom format");
    SetUpToggle(rdo1, grpAutoCopy, 24, 93, 121, "Last copied format");
    Place(Panel8, grpAutoCopy, 41, 41, 248, 20);
    Panel8.BevelOuter = TBevel::bvLowered;
    Place(edtAutoCopyText, Panel8, 1, 1, 245, 17);
    edtAutoCopyText.Border = false;
    edtAutoCopyText.ShowHint = true;
    Place(lblExplain, grpAutoCopy, 40, 63, 0, 13);

    Place(btnOK, Panel3, 77, 292, 96, 25);
    btnOK.SetCaption("OK");
    btnOK.OnClick = [this](TObject* s) { btnOKClick(s); };
    Place(btnCancel, Panel3, 219, 292, 96, 25);
    btnCancel.SetCaption("Cancel");
    btnCancel.OnClick = [this](TObject* s) { btnCancelClick(s); };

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
