#include "ui/Edit.h"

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
    if (HandleAllocated() && !unchanged) SetWindowTextA(Handle(), text.c_str());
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
