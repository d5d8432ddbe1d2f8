#include "ui/Edit.h"

#include "ui/Application.h"
#include "ui/Layout.h"

TEdit::TEdit(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    Color = clWindow();
    TabStop = true;
}

void TEdit::FillCreateParams(CreateParams& params) {
    params.ClassName = L"EDIT";
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_LEFT;
    if (ReadOnly) params.Style |= ES_READONLY;
    params.ExStyle = Border ? WS_EX_CLIENTEDGE : 0;
}

void TEdit::HandleCreated() {
    SetWindowTextA(Handle(), m_text.c_str());
    if (MaxLength > 0) SendMessageW(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(MaxLength), 0);
    // The small code fields need every pixel for their text.
    SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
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
    if (ShrinkToFit) {
        HFONT font = FontFor(text);
        if (!m_shownFont) m_shownFont = Application.Font(TFontStyle{}, Dpi());  // given when the window was made
        if (font != m_shownFont) {
            // A new font brings margins of its own; the field keeps the ones its text was fitted to.
            LRESULT margins = SendMessageW(Handle(), EM_GETMARGINS, 0, 0);
            SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, margins);
            m_shownFont = font;
        }
    }
    SetWindowTextA(Handle(), text.c_str());
}

HFONT TEdit::FontFor(const std::string& text) {
    HFONT designed = Application.Font(TFontStyle{}, Dpi());
    RECT client{};
    GetClientRect(Handle(), &client);
    DWORD margins = static_cast<DWORD>(SendMessageW(Handle(), EM_GETMARGINS, 0, 0));
    int room = client.right - LOWORD(margins) - HIWORD(margins);
    if (TextWidth(designed, text) <= room) return designed;
    LOGFONTW face{};
    GetObjectW(designed, sizeof face, &face);
    LONG designedHeight = face.lfHeight < 0 ? -face.lfHeight : face.lfHeight;
    HFONT smaller = designed;
    for (LONG height = designedHeight - 1; height >= designedHeight / 2; --height) {
        smaller = Application.Fonts().Smaller(designed, -height);
        if (TextWidth(smaller, text) <= room) break;
    }
    return smaller;
}

int TEdit::TextWidth(HFONT font, const std::string& text) {
    // Measured as the field lays its text out, in the fonts' shared measuring DC.
    return Application.Fonts().TextWidth(font, text);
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
