#include "forms/tcrMain.h"

#include <memory>

#include "Version.h"
#include "core/AutoCopy.h"
#include "core/ColorCode.h"
#include "core/Error.h"
#include "core/NamedColor.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrAbout.h"
#include "forms/tcrOpt.h"
#include "sys/Clipboard.h"
#include "sys/ExeDirectory.h"
#include "sys/FileLines.h"
#include "sys/Help.h"
#include "sys/OptionsFile.h"
#include "sys/SysHotKey.h"
#include "sys/TrayIcon.h"
#include "ui/Application.h"
#include "ui/Screen.h"

TMainForm* MainForm = nullptr;
TEdit* CopyTarget = nullptr;
int ZoomPointX = 0;
int ZoomPointY = 0;
std::string AutoCopyText;
bool TrayBusy = false;
int StartStopId = 0;
int CopyId = 0;

namespace {
constexpr int kPickCursor = 1;
constexpr TColor kSwatchColor = 0xC07410;
constexpr TColor kCodeButtonFace = 0xF0F0F0;
constexpr int kMagnifierSize = 101;
constexpr UINT kTrayMessage = WM_USER + 100;

void PlaceLabel(TLabel& label, TWinControl& parent, int left, int top, int width, int height, const char* caption) {
    label.AutoSize = false;
    Place(label, parent, left, top, width, height);
    label.SetCaption(caption);
}

void PlaceGlyphButton(TTransparentButton& button, TWinControl& parent, int top, const char* caption) {
    Place(button, parent, 15, top, 96, 25);
    button.SetCaption(caption);
}
}  // namespace

TMainForm::TMainForm()
    : TModelForm(nullptr, "MainForm"),
      imgHelp(this, "imgHelp"), imgMin(this, "imgMin"),
      Shape3(this, "Shape3"), lblBox(this, "lblBox"), Label5(this, "Label5"), imgZoom(this, "imgZoom"),
      Shape1(this, "Shape1"), Shape2(this, "Shape2"), Panel4(this, "Panel4"), edtZoom(this, "edtZoom"),
      udZoom(this, "udZoom"),
      btnR(this, "btnR"), pnlR(this, "pnlR"), edtR(this, "edtR"),
      btnG(this, "btnG"), pnlG(this, "pnlG"), edtG(this, "edtG"),
      btnB(this, "btnB"), pnlB(this, "pnlB"), edtB(this, "edtB"),
      btnH(this, "btnH"), pnlH(this, "pnlH"), edtH(this, "edtH"),
      btnS(this, "btnS"), pnlS(this, "pnlS"), edtS(this, "edtS"),
      btnL(this, "btnL"), pnlL(this, "pnlL"), edtL(this, "edtL"),
      btnHTML(this, "btnHTML"), pnlHTML(this, "pnlHTML"), edtHTML(this, "edtHTML"),
      btnDELPHI(this, "btnDELPHI"), pnlDELPHI(this, "pnlDELPHI"), edtDELPHI(this, "edtDELPHI"),
      btnVC(this, "btnVC"), pnlVC(this, "pnlVC"), edtVC(this, "edtVC"),
      btnVB(this, "btnVB"), pnlVB(this, "pnlVB"), edtVB(this, "edtVB"),
      Label14(this, "Label14"), Label15(this, "Label15"), Label16(this, "Label16"), Label9(this, "Label9"),
      cboList(this, "cboList"),
      btnStartStop(this, "btnStartStop"), btnCopy(this, "btnCopy"), btnOpt(this, "btnOpt"), btnAbout(this, "btnAbout") {
    MainForm = this;
    SetPixelPosition(842, 128);
    SetFrameSize(128, 493);
    SetTitle("TCR", 6);
    Cursor = crDefault;

    // The picker panel is placed by hand so that picking mode can move it.
    pnlForm.SetAlign(TAlign::alNone);
    pnlForm.SetBounds(0, 0, 128, 493);
    pnlForm.SetPixelPosition(0, 0);

    imgHelp.SetParent(&Panel1);
    imgHelp.SetBounds(63, 0, 19, 19);
    imgHelp.LoadBitmapResource(L"HELPIMAGE");
    imgHelp.Hint = "Need Help? Please Click here!";
    imgHelp.ShowHint = true;
    imgMin.SetParent(&Panel1);
    imgMin.SetBounds(84, 0, 19, 19);
    imgMin.LoadBitmapResource(L"MINIMAGE");
    imgMin.Hint = "Have a rest.";
    imgMin.ShowHint = true;

    Place(Shape3, Panel3, 11, 5, 103, 103);
    PlaceLabel(lblBox, Panel3, 12, 130, 101, 21, "");
    lblBox.SetColor(kSwatchColor);
    PlaceLabel(Label5, Panel3, 40, 113, 30, 13, "Zoom:");
    imgZoom.AutoSize = false;
    imgZoom.Stretch = true;
    Place(imgZoom, Panel3, 12, 6, kMagnifierSize, kMagnifierSize);
    imgZoom.OnClick = [this](TObject* s) { imgZoomClick(s); };
    imgZoom.OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { imgZoomMouseMove(s, sh, x, y); };
    Place(Shape1, Panel3, 43, 57, 41, 1);
    Shape1.BrushColor = clBlack;
    Place(Shape2, Panel3, 63, 37, 1, 41);
    Shape2.BrushColor = clBlack;

    Place(Panel4, Panel3, 80, 112, 33, 16);
    Panel4.BevelOuter = TBevel::bvLowered;
    Place(edtZoom, Panel4, 1, 1, 18, 13);
    edtZoom.Border = false;
    edtZoom.ReadOnly = true;
    edtZoom.MaxLength = 2;
    edtZoom.SetText("1");
    Place(udZoom, Panel4, 19, 1, 13, 13);
    udZoom.Associate = &edtZoom;
    udZoom.Min = 1;
    udZoom.Max = 20;
    udZoom.SetPosition(1);
    udZoom.OnClick = [this](TObject* s) { udZoomClick(s); };

    SetUpCodeRow(btnR, "R", pnlR, edtR, 12, 155, 17, 30, 28);
    SetUpCodeRow(btnG, "G", pnlG, edtG, 12, 171, 17, 30, 28);
    SetUpCodeRow(btnB, "B", pnlB, edtB, 12, 187, 17, 30, 28);
    SetUpCodeRow(btnH, "H", pnlH, edtH, 61, 155, 17, 79, 25);
    SetUpCodeRow(btnS, "S", pnlS, edtS, 61, 171, 17, 79, 25);
    SetUpCodeRow(btnL, "L", pnlL, edtL, 61, 187, 17, 79, 25);
    SetUpCodeRow(btnHTML, "HTML", pnlHTML, edtHTML, 12, 248, 40, 53, 60);
    SetUpCodeRow(btnDELPHI, "Delphi", pnlDELPHI, edtDELPHI, 12, 267, 40, 53, 60);
    SetUpCodeRow(btnVC, "C++", pnlVC, edtVC, 12, 286, 29, 42, 71);
    SetUpCodeRow(btnVB, "VB", pnlVB, edtVB, 12, 305, 24, 37, 76);
    // The fields start with the codes of the swatch colour.
    const char* designed[] = {"16", "116", "192", "57", "85", "41", "#1074C0", "$00C07410", "0xC07410", "&H00C07410&"};
    auto fields = CodeFields();
    for (size_t i = 0; i < fields.size(); ++i) fields[i]->SetText(designed[i]);

    PlaceLabel(Label14, Panel3, 105, 156, 8, 13, "%");
    PlaceLabel(Label15, Panel3, 105, 172, 8, 13, "%");
    PlaceLabel(Label16, Panel3, 105, 188, 8, 13, "%");
    PlaceLabel(Label9, Panel3, 11, 205, 58, 13, "Color Name:");

    Place(cboList, Panel3, 12, 221, 101, 21);
    cboList.Items = {"aqua", "black", "blue", "fuchsia", "gray", "green", "lime", "maroon",
                     "navy", "olive", "purple", "red", "silver", "teal", "white", "yellow"};

    PlaceGlyphButton(btnStartStop, Panel3, 326, "Start");
    btnStartStop.OnClick = [this](TObject* s) { btnStartStopClick(s); };
    PlaceGlyphButton(btnCopy, Panel3, 353, "Copy");
    btnCopy.OnClick = [this](TObject* s) { btnCopyClick(s); };
    PlaceGlyphButton(btnOpt, Panel3, 380, "Option");
    btnOpt.OnClick = [this](TObject* s) { btnOptClick(s); };
    PlaceGlyphButton(btnAbout, Panel3, 407, "About");
    btnAbout.OnClick = [this](TObject* s) { btnAboutClick(s); };
    imgHelp.OnClick = [this](TObject* s) { imgHelpClick(s); };
    imgMin.OnClick = [this](TObject* s) { imgMinClick(s); };
    cboList.OnClick = [this](TObject* s) { cboListClick(s); };
    cboList.OnDblClick = [this](TObject* s) { cboListDblClick(s); };

    OnClick = [this](TObject* s) { FormClick(s); };
    OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    KeyPreview = true;
    OnKeyDown = [this](TObject* s, WORD& key, TShiftState sh) { FormKeyDown(s, key, sh); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    FinishCreation();
}

TMainForm::~TMainForm() {
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::SetUpCodeRow(TFlatButton& button, const char* caption, TPanel& frame, TEdit& field, int buttonLeft,
                             int top, int buttonWidth, int frameLeft, int frameWidth) {
    Place(button, Panel3, buttonLeft, top, buttonWidth, 15);
    button.SetCaption(caption);
    button.ColorFocused = kCodeButtonFace;
    button.ColorDown = kCodeButtonFace;
    button.OnClick = [this](TObject* s) { btnHTMLClick(s); };
    Place(frame, Panel3, frameLeft, top, frameWidth, 16);
    frame.BevelOuter = TBevel::bvLowered;
    Place(field, frame, 1, 1, frameWidth - 3, 13);
    field.Border = false;
    field.ReadOnly = true;
    field.OnClick = [this](TObject* s) { edtHTMLClick(s); };
    field.OnDblClick = [this](TObject* s) { edtHTMLDblClick(s); };
    field.OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { edtHTMLKeyDown(s, key, shift); };
}

std::array<TEdit*, 10> TMainForm::CodeFields() {
    return {&edtR, &edtG, &edtB, &edtH, &edtS, &edtL, &edtHTML, &edtDELPHI, &edtVC, &edtVB};
}

void TMainForm::FormCreate(TObject*) {
    // Each step that fails shows its message and the later steps still run, so the window
    // always ends up usable.
    RunStep([this] { AddTrayIcon(); });
    RunStep([] { ReadOptions(); });
    udZoom.SetPosition(static_cast<std::int16_t>(Options.Zoom));
    CopyTarget = dynamic_cast<TEdit*>(FindComponent("edt" + Options.LastFormat));
    RunStep([this] { RegisterHotKeys(); });
    RunStep([this] { LoadColorList(); });
    RunStep([this] {
        Screen.SetCursor(kPickCursor, LoadCursorW(GetModuleHandleW(nullptr), L"PICKCURSOR"));
        Cursor = kPickCursor;
    });
}

void TMainForm::FormCloseQuery(TObject*, bool&) { SetWindowState(TWindowState::wsNormal); }

void TMainForm::FormClose(TObject*, TCloseAction&) {
    if (m_closed) return;
    m_closed = true;
    RunStep([this] { RemoveTrayIcon(); });
    // A failed write is reported, and the program still ends.
    RunStep([] { WriteOptions(); });
    RunStep([this] { UnregisterHotKeys(); });
    ColorList.clear();
}

void TMainForm::RunStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Application.HandleException(error);
    }
}

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;  // never erased: in picking mode the still screen image shows
    if (message == WM_HOTKEY) return HandleHotKey(lParam);
    if (message == kTrayMessage) return HandleTrayMessage(lParam);
    static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    if (message == taskbarCreated && !m_closed) {
        // The shell restarted and forgot its icons.
        AddTrayIcon();
        return 0;
    }
    if (message == WM_ENDSESSION && wParam) {
        // Windows is logging off or shutting down: save and clean up as at a normal close.
        TCloseAction action = TCloseAction::caFree;
        FormClose(this, action);
        return 0;
    }
    return TModelForm::HandleMessage(message, wParam, lParam);
}

void TMainForm::PaintBackground(HDC dc, const RECT& client) {
    POINT origin{0, 0};
    ClientToScreen(Handle(), &origin);
    m_screenImage.PaintTo(dc, TScreenPoint{origin.x, origin.y}, client);
}

void TMainForm::btnStartStopClick(TObject*) {
    // The still image of the whole desktop that the maximized window will cover, taken first: when
    // it cannot be taken, the error is shown and the window stays as it is.
    std::vector<TScreenRect> monitors = Screen.MonitorRects();
    TScreenRect desktop = VirtualScreenRect(monitors);
    m_screenImage.Take(desktop, monitors);

    TScreenPoint panel = PanelPositionInSurface(TScreenPoint{Left(), Top()}, desktop);
    pnlForm.SetPixelPosition(panel.X, panel.Y);
    SetWindowState(TWindowState::wsMaximized);
    btnStartStop.SetCaption("Stop");
    ClearCodes();
    btnStartStop.OnClick = [this](TObject* s) { FormClick(s); };
}

void TMainForm::FormClick(TObject*) {
    // The window goes back to where its panel is on the screen, which is where it was.
    TScreenPoint normal = NormalWindowPosition(TScreenPoint{pnlForm.Left(), pnlForm.Top()}, m_screenImage.Area());
    SetWindowState(TWindowState::wsNormal);
    if (Left() != normal.X || Top() != normal.Y) SetPixelPosition(normal.X, normal.Y);
    pnlForm.SetPixelPosition(0, 0);
    btnStartStop.SetCaption("Start");
    btnStartStop.OnClick = [this](TObject* s) { btnStartStopClick(s); };
    m_screenImage.Release();
    CopyAutomatically();
}

void TMainForm::FormMouseMove(TObject*, TShiftState, int X, int Y) {
    // The surface exists only while the window is maximized; a move the system reports while
    // the window changes size is not one.
    if (!m_screenImage.Taken() || WindowState() != TWindowState::wsMaximized) return;
    // The surface's client points are screen points moved by the window's corner, which is the
    // desktop's corner, negative when a monitor lies left of or above the primary one.
    POINT screen{X, Y};
    ClientToScreen(Handle(), &screen);
    TScreenPoint at{screen.x, screen.y};
    int c = 50 / Options.Zoom;
    m_screenImage.StretchSquare(at, c, imgZoom.Canvas(), kMagnifierSize, kMagnifierSize);
    imgZoom.Changed();
    std::uint32_t color = m_screenImage.Pixel(at);
    lblBox.SetColor(color & 0xFFFFFF);
    ShowColor(color);
}

void TMainForm::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
    // While picking, the arrow keys move the pointer by one physical pixel (ten with Shift), so a
    // one-pixel line can be hit exactly; the system reports the move like one of the mouse, so it
    // is a capture step like any other. Up and Down still step the zoom while its field has the focus.
    if (WindowState() != TWindowState::wsMaximized) return;
    int dx = 0, dy = 0;
    switch (Key) {
        case VK_LEFT: dx = -1; break;
        case VK_RIGHT: dx = 1; break;
        case VK_UP: dy = -1; break;
        case VK_DOWN: dy = 1; break;
        default: return;
    }
    if (dy != 0 && edtZoom.Focused()) return;
    int step = (Shift & ssShift) ? 10 : 1;
    POINT pointer;
    if (GetCursorPos(&pointer)) SetCursorPos(pointer.x + dx * step, pointer.y + dy * step);
    Key = 0;
}

void TMainForm::udZoomClick(TObject*) { Options.Zoom = static_cast<std::int16_t>(udZoom.Position()); }

void TMainForm::imgZoomMouseMove(TObject*, TShiftState, int X, int Y) {
    // At another DPI the image is drawn larger than its picture; points are kept in picture pixels.
    ZoomPointX = MulDiv(X, kMagnifierSize, imgZoom.PixelWidth());
    ZoomPointY = MulDiv(Y, kMagnifierSize, imgZoom.PixelHeight());
}

void TMainForm::imgZoomClick(TObject*) {
    COLORREF pixel = GetPixel(imgZoom.Canvas(), ZoomPointX, ZoomPointY);
    std::uint32_t color = pixel == CLR_INVALID ? 0xFFFFFFFF : pixel;
    lblBox.SetColor(color & 0xFFFFFF);
    ShowColor(color);
    CopyAutomatically();
}

void TMainForm::ShowColor(std::uint32_t Color) {
    TColorCode code;
    GetColorCode(Color, code);
    edtR.SetText(std::to_string(code.R));
    edtG.SetText(std::to_string(code.G));
    edtB.SetText(std::to_string(code.B));
    edtH.SetText(code.H);
    edtS.SetText(code.S);
    edtL.SetText(code.L);
    edtHTML.SetText(code.HTML);
    edtDELPHI.SetText(code.DELPHI);
    edtVC.SetText(code.VC);
    edtVB.SetText(code.VB);
    ComposeAutoCopyText(AutoCopyText, Options, code);
}

void TMainForm::ClearCodes() {
    for (TEdit* field : CodeFields()) field->SetText("");
}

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

// ---- Hot keys ----

void TMainForm::RegisterHotKeys() {
    // A pair registered while the program ends would never be released.
    if (m_closed || Application.Terminated()) return;
    StartStopId = RegisterSysHotKey(Options.StartStopKey, Handle());
    CopyId = RegisterSysHotKey(Options.CopyKey, Handle());
}

void TMainForm::UnregisterHotKeys() {
    UnregisterSysHotKey(StartStopId, Handle());
    UnregisterSysHotKey(CopyId, Handle());
}

LRESULT TMainForm::HandleHotKey(LPARAM lParam) {
    // Which key fired is decided by the current options, the start/stop key first.
    std::uint16_t shortCut = HotKeyToShortCut(LOWORD(lParam), HIWORD(lParam));
    if (shortCut == Options.StartStopKey) {
        Show();
        Application.BringToFront();
        btnStartStop.Click();
        return 1;
    }
    if (shortCut == Options.CopyKey) {
        btnCopy.Click();
        return 1;
    }
    return 0;
}

void TMainForm::ShowDialog(const std::function<std::unique_ptr<TForm>()>& create) {
    // The keys are released while a dialog is open, so they cannot act behind it, and are
    // registered again afterwards with whatever the dialog stored. The dialog is destroyed as
    // soon as it closes.
    UnregisterHotKeys();
    try {
        create()->ShowModal();
    } catch (...) {
        RegisterHotKeys();
        throw;
    }
    RegisterHotKeys();
}

void TMainForm::btnOptClick(TObject*) {
    ShowDialog([] { return std::make_unique<TOptForm>(); });
}

// ---- Notification icon and hiding ----

void TMainForm::AddTrayIcon() {
    if (!AddNotifyIcon(Handle(), kTrayMessage, Application.Icon(), TINCTORA_DISPLAY_NAME)) return;
    m_trayIconAdded = true;
    // With the icon in place the program needs no taskbar button: the application's window,
    // which owns every other, becomes a tool window. Without the icon the button stays.
    SetWindowLongA(Application.Handle(), GWL_EXSTYLE, WS_EX_TOOLWINDOW);
}

void TMainForm::RemoveTrayIcon() {
    m_trayIconAdded = false;
    RemoveNotifyIcon(Handle());
}

LRESULT TMainForm::HandleTrayMessage(LPARAM lParam) {
    if (TrayBusy) return 1;
    TrayBusy = true;
    struct ClearBusy {
        ~ClearBusy() { TrayBusy = false; }
    } clearBusy;
    switch (static_cast<UINT>(lParam)) {
        case WM_LBUTTONDOWN:
            Show();
            Application.BringToFront();
            break;
        case WM_RBUTTONDOWN:
            Close();
            break;
        default:
            break;
    }
    return 1;
}

void TMainForm::imgMinClick(TObject*) { Hide(); }

// ---- Named colours ----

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
}

void TMainForm::cboListDblClick(TObject*) { SendMessageW(cboList.Handle(), WM_COPY, 0, 0); }

// ---- About and help ----

void TMainForm::btnAboutClick(TObject*) {
    ShowDialog([] { return std::make_unique<TAboutForm>(); });
}

void TMainForm::imgHelpClick(TObject*) { OpenHelpFile(Handle()); }
