// The picker window's controls: where each one goes, what it shows and which handler it calls.
#include "core/ColorCode.h"
#include "forms/tcrMain.h"
#include "ui/Layout.h"

namespace {
constexpr TColor kSwatchColor = 0xC07410;
constexpr TColor kCodeButtonFace = 0xF0F0F0;

// One row of the code buttons and fields as designed: the button's caption, left and width, the
// row's top, the sunken frame's left and width (the field fills the frame inside its border).
struct TCodeRowDesign {
    TCodeFormat Format;
    const char* Caption;
    int ButtonLeft, ButtonWidth, Top, FrameLeft, FrameWidth;
};

// The ten code rows, top to bottom.
constexpr TCodeRowDesign kCodeRowDesigns[] = {
    {TCodeFormat::R, "R", 12, 17, 155, 30, 28},       {TCodeFormat::G, "G", 12, 17, 171, 30, 28},
    {TCodeFormat::B, "B", 12, 17, 187, 30, 28},       {TCodeFormat::H, "H", 61, 17, 155, 79, 25},
    {TCodeFormat::S, "S", 61, 17, 171, 79, 25},       {TCodeFormat::L, "L", 61, 17, 187, 79, 25},
    {TCodeFormat::HTML, "HTML", 12, 40, 248, 53, 60}, {TCodeFormat::DELPHI, "Delphi", 12, 40, 267, 53, 60},
    {TCodeFormat::VC, "C++", 12, 29, 286, 42, 71},    {TCodeFormat::VB, "VB", 12, 24, 305, 37, 76},
};

std::string Named(const char* kind, TCodeFormat format) { return kind + std::string(FormatName(format)); }
}  // namespace

void TMainForm::PlaceControls() {
    // The window as designed, top to bottom, with the code rows between the zoom and the "%" signs.
    const TLayoutRow aboveCodes[] = {
        {imgHelp, pnlTitleBar, 63, 0, 19, 19, nullptr, lkShowHint, "Need Help? Please Click here!"},
        {imgMin, pnlTitleBar, 84, 0, 19, 19, nullptr, lkShowHint, "Have a rest."},
        {shpZoomFrame, pnlClient, 11, 5, 103, 103},
        {lblBox, pnlClient, 12, 130, 101, 21, "", lkFixedSize},
        {lblZoom, pnlClient, 40, 113, 30, 13, "Zoom:", lkFixedSize},
        {imgZoom, pnlClient, 12, 6, 101, 101, nullptr, lkFixedSize},
        {shpCrossAcross, pnlClient, 43, 57, 41, 1},
        {shpCrossDown, pnlClient, 63, 37, 1, 41},
        {pnlZoom, pnlClient, 80, 112, 33, 16, nullptr, lkLowered},
        {edtZoom, pnlZoom, 1, 1, 18, 13, nullptr, lkBorderless | lkReadOnly},
        {udZoom, pnlZoom, 19, 1, 13, 13},
    };
    ApplyLayout(aboveCodes);
    PlaceCodeRows();
    const TLayoutRow belowCodes[] = {
        {lblHPercent, pnlClient, 105, 156, 8, 13, "%", lkFixedSize},
        {lblSPercent, pnlClient, 105, 172, 8, 13, "%", lkFixedSize},
        {lblLPercent, pnlClient, 105, 188, 8, 13, "%", lkFixedSize},
        {lblColorName, pnlClient, 11, 205, kTightestCaptionWidth, 13, kTightestCaption, lkFixedSize},
        {cboList, pnlClient, 12, 221, 101, 21},
        {btnStartStop, pnlClient, 15, 326, 96, 25, "Start"},
        {btnCopy, pnlClient, 15, 353, 96, 25, "Copy"},
        {btnOpt, pnlClient, 15, 380, 96, 25, "Option"},
        {btnAbout, pnlClient, 15, 407, 96, 25, "About"},
    };
    ApplyLayout(belowCodes);
}

void TMainForm::PlaceCodeRows() {
    // The fields first show the codes of the swatch's colour.
    TColorCode swatch;
    GetColorCode(kSwatchColor, swatch);
    for (const TCodeRowDesign& design : kCodeRowDesigns) {
        TCodeRow& row = CodeRow(design.Format);
        const std::string text = FormatText(swatch, design.Format);
        const TLayoutRow rows[] = {
            {row.Button, pnlClient, design.ButtonLeft, design.Top, design.ButtonWidth, 15, design.Caption},
            {row.Frame, pnlClient, design.FrameLeft, design.Top, design.FrameWidth, 16, nullptr, lkLowered},
            {row.Field, row.Frame, 1, 1, design.FrameWidth - 3, 13, text.c_str(), lkBorderless | lkReadOnly},
        };
        ApplyLayout(rows);
    }
}

TCodeRow::TCodeRow(TComponent* owner, TCodeFormat format)
    : Format(format),
      Button(owner, Named("btn", format)),
      Frame(owner, Named("pnl", format)),
      Field(owner, Named("edt", format)) {
    Button.ColorHover = kCodeButtonFace;
    Button.ColorDown = kCodeButtonFace;
    Frame.Windowless = true;  // it only draws a bevel, which the client panel draws for it
    // Every code of the format shows whole, in letters that keep their size from colour to colour.
    Field.FittedTexts = WidestCodeCandidates(format);
}

std::array<TCodeRow, kCodeFormatCount> TMainForm::MakeCodeRows(TComponent* owner) {
    auto make = [owner]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<TCodeRow, kCodeFormatCount>{TCodeRow(owner, kCodeFormats[I])...};
    };
    return make(std::make_index_sequence<kCodeFormatCount>());
}

TMainForm::TMainForm() : TModelForm(nullptr, "MainForm") {
    SetPixelPosition(842, 128);
    SetFrameSize(128, 493);
    SetTitle("TCR", 6);
    Cursor = crDefault;

    // The picker panel is placed by hand so that picking mode can move it.
    pnlForm.SetAlign(TAlign::alNone);
    pnlForm.SetBounds(0, 0, 128, 493);
    pnlForm.SetPixelPosition(0, 0);

    PlaceControls();
    pnlZoom.Windowless = true;  // the sunken frame only draws a bevel: the client panel draws it
    imgHelp.LoadBitmapResource(L"HELPIMAGE");
    imgMin.LoadBitmapResource(L"MINIMAGE");
    lblBox.SetColor(kSwatchColor);
    m_codesColor = kSwatchColor;  // the designed field texts are the swatch colour's codes
    shpCrossAcross.BrushColor = clBlack;
    shpCrossDown.BrushColor = clBlack;
    edtZoom.MaxLength = 2;
    edtZoom.SetText("1");
    udZoom.Associate = &edtZoom;
    udZoom.Min = 1;
    udZoom.Max = 20;
    udZoom.SetPosition(1);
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
    // A press carries its own point: a click that came with no move before it reads where it was made.
    imgZoom.OnMouseDown = [this](TObject* s, TMouseButton, TShiftState sh, int x, int y) {
        imgZoomMouseMove(s, sh, x, y);
    };
    udZoom.OnClick = [this](TObject* s) { udZoomClick(s); };
    for (TCodeRow& row : CodeRows) {
        row.Button.OnClick = [this](TObject* s) { btnHTMLClick(s); };
        row.Field.OnClick = [this](TObject* s) { edtHTMLClick(s); };
        row.Field.OnDblClick = [this](TObject* s) { edtHTMLDblClick(s); };
        row.Field.OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { edtHTMLKeyDown(s, key, shift); };
    }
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

std::optional<TCodeFormat> TMainForm::FormatOf(const TObject* control) const {
    for (const TCodeRow& row : CodeRows) {
        if (control == &row.Field || control == &row.Button) return row.Format;
    }
    return std::nullopt;
}
