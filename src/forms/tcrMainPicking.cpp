// Picking: the still image of the desktop under the grown window, the capture step at every
// pointer move (magnifier, swatch, the ten codes), the arrow keys, the zoom and Stop.
#include "forms/tcrMain.h"

#include "core/AutoCopy.h"
#include "core/ColorCode.h"
#include "core/DesktopGeometry.h"
#include "core/tcrRWOpt.h"
#include "ui/AccessibleTree.h"
#include "ui/Pointer.h"
#include "ui/Screen.h"

void TMainForm::PaintBackground(HDC dc, const RECT& client) {
    POINT origin{0, 0};
    ClientToScreen(Handle(), &origin);
    m_screenImage.PaintTo(dc, TScreenPoint{origin.x, origin.y}, client);
}

void TMainForm::btnStartStopClick(TObject*) {
    if (!Picking()) EnterPickingMode();
}

void TMainForm::EnterPickingMode() {
    // A profile changed in the system's settings is read through from this pick on.
    if (ColorReading == TReadingMode::SrgbThroughProfile) RefreshDisplayProfiles();
    // The still image of the whole desktop that the maximized window will cover, taken first: when
    // it cannot be taken, the error is shown and the window stays as it is.
    std::vector<TScreenRect> monitors = Screen.MonitorRects();
    TScreenRect desktop = VirtualScreenRect(monitors);
    m_screenImage.Take(desktop, monitors);

    m_pickState = TPickState::Picking;
    TScreenPoint panel = PanelPositionInSurface(TScreenPoint{Left(), Top()}, desktop);
    pnlForm.SetPixelPosition(panel.X, panel.Y);
    SetWindowState(TWindowState::wsMaximized);
    ShowPickState();
    m_shownBeforeStart =
        ShownBeforeStart{m_codesShown, m_codesColor, lblBox.Color(), AutoCopyText, m_swatchStandsFor, m_picked};
    m_pointerCheck.Start(Handle());
    // A pointer resting over the surface gets its capture step now rather than from the move the
    // system reports once the window has come under it: the fields are drawn once, with codes,
    // instead of empty first. Elsewhere (on the panel) they are emptied.
    if (!CaptureAtRestingPointer(TPointer::Place())) ClearCodes();
}

void TMainForm::FormClick(TObject*) {
    if (!Picking()) return;
    // The pick takes the pixel under the pointer as the click, Enter or hot key finds it, even
    // when the move that brought the pointer there has not been reported yet.
    CaptureAtRestingPointer(TPointer::Place());
    LeavePickingMode();
    RememberShownColor();
    AnnounceColor();
    CopyAutomatically();
}

void TMainForm::CancelPicking() {
    if (!Picking()) return;
    LeavePickingMode();
    lblBox.SetColor(m_shownBeforeStart.Swatch);
    m_swatchStandsFor = m_shownBeforeStart.SwatchStandsFor;
    if (m_shownBeforeStart.CodesShown) ShowColor(m_shownBeforeStart.CodesColor);
    else ClearCodes();
    m_picked = m_shownBeforeStart.Picked;
    AutoCopyText = m_shownBeforeStart.AutoCopyText;
    AnnounceColor();
}

void TMainForm::LeavePickingMode() {
    m_pickState = TPickState::Normal;
    // The window goes back to where its panel is on the screen, which is where it was.
    TScreenPoint normal = NormalWindowPosition(TScreenPoint{pnlForm.Left(), pnlForm.Top()}, m_screenImage.Area());
    SetWindowState(TWindowState::wsNormal);
    if (Left() != normal.X || Top() != normal.Y) SetPixelPosition(normal.X, normal.Y);
    pnlForm.SetPixelPosition(0, 0);
    ShowPickState();
    m_pointerCheck.Stop();
    m_screenImage.Release();
    TPointer::ReleaseHold();
}

void TMainForm::ShowPickState() {
    if (Picking()) {
        btnStartStop.SetCaption("Stop");
        btnStartStop.OnClick = [this](TObject* s) { FormClick(s); };
    } else {
        btnStartStop.SetCaption("Start");
        btnStartStop.OnClick = [this](TObject* s) { btnStartStopClick(s); };
    }
}

void TMainForm::FormMouseMove(TObject*, TShiftState, int X, int Y) {
    // The surface exists only while picking, once the window covers the desktop; a move the
    // system reports while the window changes size is not one.
    if (!Picking() || !m_screenImage.Taken() || !IsZoomed(Handle())) return;
    // The surface's client points are screen points moved by the window's corner, which is the
    // desktop's corner, negative when a monitor lies left of or above the primary one.
    POINT screen{X, Y};
    ClientToScreen(Handle(), &screen);
    TScreenPoint at{screen.x, screen.y};
    m_pointerCheck.Moved(screen);
    int c = 50 / Options.Zoom;
    m_screenImage.StretchSquare(at, c, imgZoom.Canvas(), kMagnifierSize, kMagnifierSize);
    m_capturePoint = at;
    // An average is taken over the stored values, then read as one colour.
    std::uint32_t stored = m_screenImage.SampleColor(at, SampleSize);
    std::uint32_t color = ReadPickedColor(stored, at);
    bool newColor = lblBox.Color() != (stored & 0xFFFFFF);
    lblBox.SetColor(stored & 0xFFFFFF);
    // The magnifier and a swatch of a new colour are drawn at once rather than left to a paint
    // message, which costs more than the drawing itself.
    pnlClient.PaintNow(imgZoom.BoundsRect(), false);
    if (newColor) pnlClient.PaintNow(lblBox.BoundsRect(), true);
    ShowColor(color);
}

void TMainForm::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
    // Ctrl+V pastes a colour, picking or not (tcrMainPaste.cpp).
    if (PasteKeyDown(Key, Shift)) return;
    // While picking, the arrow keys move the pointer by one physical pixel (ten with Shift), so a
    // one-pixel line can be hit exactly, and the capture step runs for the new place as for a
    // mouse move. Up and Down still step the zoom while its field has the focus.
    if (!Picking()) return;
    // Enter ends the pick as a click does; Escape ends it without the automatic copy.
    if (Key == VK_RETURN || Key == VK_ESCAPE) {
        if (Key == VK_RETURN) FormClick(this);
        else CancelPicking();
        Key = 0;
        return;
    }
    int dx = 0, dy = 0;
    switch (Key) {
        case VK_LEFT:
            dx = -1;
            break;
        case VK_RIGHT:
            dx = 1;
            break;
        case VK_UP:
            dy = -1;
            break;
        case VK_DOWN:
            dy = 1;
            break;
        default:
            return;
    }
    if (dy != 0 && edtZoom.Focused()) return;
    int step = (Shift & ssShift) ? 10 : 1;
    // From where the pointer was when the key came, in step with the moves before it. The system
    // may also report the move as a mouse move, late or (under Wine, when the program moved the
    // pointer itself) not at all: the capture step runs here for the new place, over the surface
    // only, as a mouse move would. A second one for the same place changes nothing.
    POINT from = TPointer::Place();
    CaptureAtRestingPointer(TPointer::MoveTo(POINT{from.x + dx * step, from.y + dy * step}));
    Key = 0;
}

bool TMainForm::CaptureAtRestingPointer(POINT screenPoint) {
    // Over the surface only, as a mouse move would.
    if (!Picking() || !m_screenImage.Taken() || WindowFromPoint(screenPoint) != Handle()) {
        return false;
    }
    ScreenToClient(Handle(), &screenPoint);
    FormMouseMove(this, KeyboardShiftState(), screenPoint.x, screenPoint.y);
    return true;
}

void TMainForm::udZoomClick(TObject*) {
    Options.Zoom = static_cast<std::int16_t>(udZoom.Position());
    NotifyAccessible(imgZoom, EVENT_OBJECT_VALUECHANGE);
}

void TMainForm::imgZoomMouseMove(TObject*, TShiftState, int X, int Y) {
    // At another DPI the image is drawn larger than its picture; points are kept in picture pixels.
    m_zoomPoint.x = MulDiv(X, kMagnifierSize, imgZoom.PixelWidth());
    m_zoomPoint.y = MulDiv(Y, kMagnifierSize, imgZoom.PixelHeight());
}

void TMainForm::imgZoomClick(TObject*) {
    COLORREF pixel = GetPixel(imgZoom.Canvas(), m_zoomPoint.x, m_zoomPoint.y);
    std::uint32_t stored = pixel == CLR_INVALID ? 0xFFFFFFFF : pixel;
    std::uint32_t color = ReadPickedColor(stored, m_capturePoint);
    lblBox.SetColor(stored & 0xFFFFFF);
    ShowColor(color);
    RememberShownColor();
    AnnounceColor();
    CopyAutomatically();
}

void TMainForm::ShowColor(std::uint32_t Color) {
    TColorCode code;
    GetColorCode(Color, code);
    for (TCodeRow& row : CodeRows) row.Field.SetText(FormatText(code, row.Format));
    ComposeAutoCopyText(AutoCopyText, Options, code);
    m_codesShown = true;
    m_codesColor = Color;
}

void TMainForm::ClearCodes() {
    for (TCodeRow& row : CodeRows) row.Field.SetText("");
    m_codesShown = false;
    m_picked.reset();
}
