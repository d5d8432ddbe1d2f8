#include "ui/Edit.h"

#include <algorithm>
#include <cmath>

#include "ui/Application.h"
#include "ui/Layout.h"
#include "ui/InkCanvas.h"

namespace {
// The margin on either side of an edit's text, in pixels: the small code fields need every pixel.
constexpr int kMargin = 1;
// A fitted face gives up the field's margins for letters of 7 points or more, never for smaller.
constexpr int kSmallestReadablePoints = 7;

// The row, below the top of a line, halfway between the first and the last that `text` inks.
double MiddleLine(HFONT font, const std::string& text) {
    TInkBox ink = InkBoxOf(font, text);
    return (ink.Top + ink.Bottom) / 2.0;
}
}  // namespace

TEdit::TEdit(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    Color = clWindow();
    TabStop = true;
}

void TEdit::FillCreateParams(CreateParams& params) {
    params.ClassName = L"EDIT";
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_LEFT;
    // Only a multi-line edit lets its text's rows be placed; one that never wraps shows one line.
    if (!FittedTexts.empty()) params.Style |= ES_MULTILINE;
    if (ReadOnly) params.Style |= ES_READONLY;
    params.ExStyle = Border ? WS_EX_CLIENTEDGE : 0;
}

void TEdit::HandleCreated() {
    SetWindowTextA(Handle(), m_text.c_str());
    if (MaxLength > 0) SendMessageW(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(MaxLength), 0);
    // The small code fields need every pixel for their text.
    SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(kMargin, kMargin));
    if (!FittedTexts.empty()) {
        m_fitted = FittedFace{};  // the margins just set are the fitted face's to choose
        FitFace();
    }
}

std::string TEdit::Text() const {
    if (!HandleAllocated()) return m_text;
    int length = GetWindowTextLengthA(Handle());
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(Handle(), text.data(), length + 1);
    text.resize(static_cast<size_t>(copied));
    return text;
}

void TEdit::SetText(const std::string& text) {
    // A read-only edit shows exactly what was set last, so an unchanged text is skipped: setting
    // and even reading an edit's text can take hundreds of microseconds (under Wine), and the
    // code fields are set at every pointer move.
    bool unchanged = ReadOnly && HandleAllocated() && text == m_text;
    m_text = text;
    if (!HandleAllocated() || unchanged) return;
    SetWindowTextA(Handle(), text.c_str());
}

LRESULT TEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (FittedTexts.empty()) return TWinControl::HandleMessage(message, wParam, lParam);
    if (message == WM_SETFONT) {
        // The program's font for a new DPI: the field shows the face fitted to that DPI instead,
        // from its creation on (HandleCreated), when it has its margins.
        if (m_fitted.Font) FitFace();
        return 0;
    }
    if (message != WM_SIZE) return TWinControl::HandleMessage(message, wParam, lParam);
    // A new size puts the text's rows back at the top, and may leave another width to fit.
    LRESULT result = TWinControl::HandleMessage(message, wParam, lParam);
    FitFace();
    PlaceTextRows();
    return result;
}

void TEdit::FitFace() {
    if (!HandleAllocated()) return;
    RECT client{};
    GetClientRect(Handle(), &client);
    if (m_fitted.Font && m_fitted.Dpi == Dpi() && m_fitted.Width == client.right) return;
    m_fitted = ChooseFace(Dpi(), client.right);
    DefaultHandler(WM_SETFONT, reinterpret_cast<WPARAM>(m_fitted.Font), FALSE);
    // A new font brings margins of its own.
    SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(m_fitted.Margin, m_fitted.Margin));
    PlaceTextRows();
    InvalidateRect(Handle(), nullptr, TRUE);
}

TEdit::FittedFace TEdit::ChooseFace(UINT dpi, int width) const {
    TFontCache& fonts = Application.Fonts();
    auto widestIn = [&](HFONT font) {
        int widest = 0;
        for (const std::string& text : FittedTexts) widest = std::max(widest, fonts.TextWidth(font, text));
        return widest;
    };
    // The designed size and then smaller sizes of the same look: the first in which the widest
    // text fits within the margins, or from 7 points up within the whole field. Down to half the
    // designed size at the least, which shows the text as whole as it can.
    HFONT designed = Application.Font(TFontStyle{}, dpi);
    FittedFace face{dpi, width, designed, kMargin, 0};
    LOGFONTW logFont{};
    GetObjectW(designed, sizeof logFont, &logFont);
    const LONG designedHeight = std::abs(logFont.lfHeight);
    const LONG smallestReadable = (kSmallestReadablePoints * static_cast<LONG>(dpi) + 71) / 72;
    for (LONG height = designedHeight; height >= designedHeight / 2; --height) {
        face.Font = height == designedHeight ? designed : fonts.Smaller(designed, -height);
        int widest = widestIn(face.Font);
        face.Margin = widest <= width - 2 * kMargin ? kMargin : 0;
        if (face.Margin > 0 || (widest <= width && height >= smallestReadable)) break;
    }
    // Smaller letters lie on the designed letters' middle line, to the nearest row.
    if (face.Font != designed) {
        const std::string& sample = FittedTexts.front();
        face.TextTop = static_cast<int>(std::lround(MiddleLine(designed, sample) - MiddleLine(face.Font, sample)));
    }
    return face;
}

void TEdit::PlaceTextRows() {
    if (!HandleAllocated() || m_fitted.TextTop == 0) return;
    RECT client{};
    GetClientRect(Handle(), &client);
    RECT rows{client.left, client.top + m_fitted.TextTop, client.right, client.bottom};
    SendMessageW(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rows));
}

unsigned TEdit::AcceptedLooks() const { return lkBorderless | lkReadOnly | TWinControl::AcceptedLooks(); }

void TEdit::TakeLook(unsigned look) {
    if (look & lkBorderless) Border = false;
    if (look & lkReadOnly) ReadOnly = true;
    TWinControl::TakeLook(look);
}

void TEdit::SelectAll() {
    if (HandleAllocated()) SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

bool TEdit::HandleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return false;
    // Read-only and disabled edits would otherwise take the dialog colour.
    if (!m_background) m_background.Reset(CreateSolidBrush(Color));
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetBkColor(dc, Color);
    SetTextColor(dc, Enabled() ? clWindowText() : GetSysColor(COLOR_GRAYTEXT));
    result = reinterpret_cast<LRESULT>(m_background.Get());
    return true;
}
