// The picker window's controls: where each one goes, what it shows and which handler it calls.
#include <array>

#include "forms/tcrMain.h"
#include "ui/Layout.h"

namespace {
constexpr TColor kSwatchColor = 0xC07410;
constexpr TColor kCodeButtonFace = 0xF0F0F0;

// The window as designed, top to bottom, apart from the code rows below.
constexpr TLayoutRow kLayout[] = {
    {"imgHelp", "Panel1", 63, 0, 19, 19, nullptr, lkShowHint, "Need Help? Please Click here!"},
    {"imgMin", "Panel1", 84, 0, 19, 19, nullptr, lkShowHint, "Have a rest."},
    {"Shape3", "Panel3", 11, 5, 103, 103},
    {"lblBox", "Panel3", 12, 130, 101, 21, "", lkFixedSize},
    {"Label5", "Panel3", 40, 113, 30, 13, "Zoom:", lkFixedSize},
    {"imgZoom", "Panel3", 12, 6, 101, 101, nullptr, lkFixedSize},
    {"Shape1", "Panel3", 43, 57, 41, 1},
    {"Shape2", "Panel3", 63, 37, 1, 41},
    {"Panel4", "Panel3", 80, 112, 33, 16, nullptr, lkLowered},
    {"edtZoom", "Panel4", 1, 1, 18, 13, nullptr, lkBorderless | lkReadOnly},
    {"udZoom", "Panel4", 19, 1, 13, 13},
};

// After the code rows.
constexpr TLayoutRow kLayoutBelowCodes[] = {
    {"Label14", "Panel3", 105, 156, 8, 13, "%", lkFixedSize},
    {"Label15", "Panel3", 105, 172, 8, 13, "%", lkFixedSize},
    {"Label16", "Panel3", 105, 188, 8, 13, "%", lkFixedSize},
    {"Label9", "Panel3", 11, 205, 58, 13, "Color Name:", lkFixedSize},
    {"cboList", "Panel3", 12, 221, 101, 21},
    {"btnStartStop", "Panel3", 15, 326, 96, 25, "Start"},
    {"btnCopy", "Panel3", 15, 353, 96, 25, "Copy"},
    {"btnOpt", "Panel3", 15, 380, 96, 25, "Option"},
    {"btnAbout", "Panel3", 15, 407, 96, 25, "About"},
};
}  // namespace

// The ten code rows as designed, top to bottom: the button's caption, left and width, the row's
// top, the sunken frame's left and width (the field fills the frame inside its border), and the
// field's first text, the code of the swatch colour.
const std::array<TMainForm::CodeRowLayout, 10> TMainForm::kCodeRows{{
    {"R", 12, 17, 155, 30, 28, "16"},
    {"G", 12, 17, 171, 30, 28, "116"},
    {"B", 12, 17, 187, 30, 28, "192"},
    {"H", 61, 17, 155, 79, 25, "57"},
    {"S", 61, 17, 171, 79, 25, "85"},
    {"L", 61, 17, 187, 79, 25, "41"},
    {"HTML", 12, 40, 248, 53, 60, "#1074C0"},
    {"Delphi", 12, 40, 267, 53, 60, "$00C07410"},
    {"C++", 12, 29, 286, 42, 71, "0xC07410"},
    {"VB", 12, 24, 305, 37, 76, "&H00C07410&"},
}};

TMainForm::TMainForm()
    : TModelForm(nullptr, "MainForm"),
      imgHelp(this, "imgHelp"),
      imgMin(this, "imgMin"),
      Shape3(this, "Shape3"),
      lblBox(this, "lblBox"),
      Label5(this, "Label5"),
      imgZoom(this, "imgZoom"),
      Shape1(this, "Shape1"),
      Shape2(this, "Shape2"),
      Panel4(this, "Panel4"),
      edtZoom(this, "edtZoom"),
      udZoom(this, "udZoom"),
      btnR(this, "btnR"),
      pnlR(this, "pnlR"),
      edtR(this, "edtR"),
      btnG(this, "btnG"),
      pnlG(this, "pnlG"),
      edtG(this, "edtG"),
      btnB(this, "btnB"),
      pnlB(this, "pnlB"),
      edtB(this, "edtB"),
      btnH(this, "btnH"),
      pnlH(this, "pnlH"),
      edtH(this, "edtH"),
      btnS(this, "btnS"),
      pnlS(this, "pnlS"),
      edtS(this, "edtS"),
      btnL(this, "btnL"),
      pnlL(this, "pnlL"),
      edtL(this, "edtL"),
      btnHTML(this, "btnHTML"),
      pnlHTML(this, "pnlHTML"),
      edtHTML(this, "edtHTML"),
      btnDELPHI(this, "btnDELPHI"),
      pnlDELPHI(this, "pnlDELPHI"),
      edtDELPHI(this, "edtDELPHI"),
      btnVC(this, "btnVC"),
      pnlVC(this, "pnlVC"),
      edtVC(this, "edtVC"),
      btnVB(this, "btnVB"),
      pnlVB(this, "pnlVB"),
      edtVB(this, "edtVB"),
      Label14(this, "Label14"),
      Label15(this, "Label15"),
      Label16(this, "Label16"),
      Label9(this, "Label9"),
      cboList(this, "cboList"),
      btnStartStop(this, "btnStartStop"),
      btnCopy(this, "btnCopy"),
      btnOpt(this, "btnOpt"),
      btnAbout(this, "btnAbout") {
    MainForm = this;
    SetPixelPosition(842, 128);
    SetFrameSize(128, 493);
    SetTitle("TCR", 6);
    Cursor = crDefault;

    // The picker panel is placed by hand so that picking mode can move it.
    pnlForm.SetAlign(TAlign::alNone);
    pnlForm.SetBounds(0, 0, 128, 493);
    pnlForm.SetPixelPosition(0, 0);

    ApplyLayout(*this, kLayout);
    // The sunken frames round the fields only draw a bevel: the client panel draws them.
    Panel4.Windowless = true;
    imgHelp.LoadBitmapResource(L"HELPIMAGE");
    imgMin.LoadBitmapResource(L"MINIMAGE");
    lblBox.SetColor(kSwatchColor);
    m_codesColor = kSwatchColor;  // the designed field texts are the swatch colour's codes
    Shape1.BrushColor = clBlack;
    Shape2.BrushColor = clBlack;
    edtZoom.MaxLength = 2;
    edtZoom.SetText("1");
    udZoom.Associate = &edtZoom;
    udZoom.Min = 1;
    udZoom.Max = 20;
    udZoom.SetPosition(1);

    const std::array<TFlatButton*, 10> buttons{&btnR, &btnG,    &btnB,      &btnH,  &btnS,
                                               &btnL, &btnHTML, &btnDELPHI, &btnVC, &btnVB};
    const std::array<TPanel*, 10> frames{&pnlR, &pnlG,    &pnlB,      &pnlH,  &pnlS,
                                         &pnlL, &pnlHTML, &pnlDELPHI, &pnlVC, &pnlVB};
    const std::array<TEdit*, 10> fields = CodeFields();
    for (size_t i = 0; i < kCodeRows.size(); ++i) {
        SetUpCodeRow(*buttons[i], *frames[i], *fields[i], kCodeRows[i]);
    }

    ApplyLayout(*this, kLayoutBelowCodes);
    cboList.Items = {"aqua", "black", "blue",   "fuchsia", "gray",   "green", "lime",  "maroon",
                     "navy", "olive", "purple", "red",     "silver", "teal",  "white", "yellow"};

    KeyPreview = true;  // the arrow keys move the pointer while picking, whichever control has the focus
    BindHandlers();
    SetUpAccessibility();
    FinishCreation();
}

void TMainForm::BindHandlers() {
    imgZoom.OnClick = [this](TObject* s) { imgZoomClick(s); };
    imgZoom.OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { imgZoomMouseMove(s, sh, x, y); };
    udZoom.OnClick = [this](TObject* s) { udZoomClick(s); };
    btnStartStop.OnClick = [this](TObject* s) { btnStartStopClick(s); };
    btnCopy.OnClick = [this](TObject* s) { btnCopyClick(s); };
    btnOpt.OnClick = [this](TObject* s) { btnOptClick(s); };
    btnAbout.OnClick = [this](TObject* s) { btnAboutClick(s); };
    imgHelp.OnClick = [this](TObject* s) { imgHelpClick(s); };
    imgMin.OnClick = [this](TObject* s) { imgMinClick(s); };
    cboList.OnClick = [this](TObject* s) { cboListClick(s); };
    cboList.OnDblClick = [this](TObject* s) { cboListDblClick(s); };

    OnClick = [this](TObject* s) { FormClick(s); };
    OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    OnKeyDown = [this](TObject* s, WORD& key, TShiftState sh) { FormKeyDown(s, key, sh); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
}

TMainForm::~TMainForm() {
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::SetUpCodeRow(TFlatButton& button, TPanel& frame, TEdit& field, const CodeRowLayout& row) {
    Place(button, Panel3, row.ButtonLeft, row.Top, row.ButtonWidth, 15);
    button.SetCaption(row.Caption);
    button.ColorHover = kCodeButtonFace;
    button.ColorDown = kCodeButtonFace;
    button.OnClick = [this](TObject* s) { btnHTMLClick(s); };
    Place(frame, Panel3, row.FrameLeft, row.Top, row.FrameWidth, 16);
    frame.BevelOuter = TBevel::bvLowered;
    frame.Windowless = true;
    Place(field, frame, 1, 1, row.FrameWidth - 3, 13);
    field.Border = false;
    field.ReadOnly = true;
    field.ShrinkToFit = true;
    field.OnClick = [this](TObject* s) { edtHTMLClick(s); };
    field.OnDblClick = [this](TObject* s) { edtHTMLDblClick(s); };
    field.OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { edtHTMLKeyDown(s, key, shift); };
    field.SetText(row.DesignedText);
}

std::array<TEdit*, 10> TMainForm::CodeFields() {
    return {&edtR, &edtG, &edtB, &edtH, &edtS, &edtL, &edtHTML, &edtDELPHI, &edtVC, &edtVB};
}
