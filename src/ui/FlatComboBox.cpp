/*
 * Wraps the system's COMBOBOX and paints a flat frame and arrow over what it draws. Items are
 * copied into the window when it is created, so later changes to them do not reach the list by
 * themselves. A changed selection arrives as a notification and ends in Click. Messages of the
 * inner edit go through EditProc, which finds the object by way of the edit's parent and passes
 * them on to the procedure kept in m_editProc.
 */
#include "ui/FlatComboBox.h"

#include "ui/AccessibleServer.h"
#include "ui/Application.h"
#include "win/Handles.h"

TFlatComboBox::TFlatComboBox(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name)), ColorBorder(clBtnFace()) {
    Color = clWindow();
    TabStop = true;
}

void TFlatComboBox::FillCreateParams(CreateParams& params) {
    params.ClassName = L"COMBOBOX";
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
}

RECT TFlatComboBox::WindowRectInParent() const {
    // The window's height includes the dropped list.
    RECT bounds = BoundsRect();
    // Room for sixteen rows and a little more: with ItemHeight 13 that is 212 designed units, or
    // 318 pixels at 144 DPI.
    bounds.bottom += Scale(ItemHeight * 16 + 4);
    return bounds;
}

void TFlatComboBox::HandleCreated() {
    for (const std::string& item : Items)
        SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // Index 0 sets the height of the list's rows, not of the text part, and the message takes
    // pixels.
    SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, Scale(ItemHeight));
    if (HWND edit = EditHandle()) m_editProc = Subclass(edit, EditProc);
}

HWND TFlatComboBox::EditHandle() const {
    if (!HandleAllocated()) return nullptr;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(Handle(), &info)) return nullptr;
    return info.hwndItem;
}

int TFlatComboBox::ItemIndex() const {
    // With nothing selected the system answers CB_ERR, which is also -1.
    return HandleAllocated() ? static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)) : -1;
}

std::string TFlatComboBox::Text() const {
    if (!HandleAllocated()) return {};
    int length = GetWindowTextLengthA(Handle());
    std::string text(static_cast<size_t>(length) + 1, '\0');
    // The buffer has one character more for the terminating null; resizing to the count copied
    // drops it.
    text.resize(static_cast<size_t>(GetWindowTextA(Handle(), text.data(), length + 1)));
    return text;
}

bool TFlatComboBox::HandleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        // The system fills the text part only when the list closes; the handler needs it now.
        int index = ItemIndex();
        // The check keeps out -1 and any index beyond Items before the text is looked up.
        if (index >= 0 && index < static_cast<int>(Items.size())) SetWindowTextA(Handle(), Items[index].c_str());
        result = 0;
        Click();
        return true;
    }
    return false;
}

LRESULT TFlatComboBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = TWinControl::HandleMessage(message, wParam, lParam);
    // The frame goes on after the system's own painting, which would otherwise cover it.
    if (message == WM_PAINT || message == WM_NCPAINT || message == WM_ENABLE) PaintFlatFrame();
    return result;
}

void TFlatComboBox::PaintFlatFrame() {
    if (!HandleAllocated()) return;
    RECT client;
    GetClientRect(Handle(), &client);
    WindowDC dc(Handle());
    // The system's sunken edge is two pixels wide: the outer one takes the border colour, the
    // inner one the field's colour.
    BrushHandle border(CreateSolidBrush(ColorBorder));
    FrameRect(dc.Get(), &client, border.Get());
    RECT inner = client;
    InflateRect(&inner, -1, -1);
    BrushHandle field(CreateSolidBrush(Enabled() ? Color : clBtnFace()));
    FrameRect(dc.Get(), &inner, field.Get());

    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(Handle(), &info)) return;
    RECT button = info.rcButton;
    if (IsRectEmpty(&button)) return;
    BrushHandle arrowBackground(CreateSolidBrush(ColorArrowBackground));
    FillRect(dc.Get(), &button, arrowBackground.Get());
    // A small solid triangle pointing down, in the middle of the button.
    int half = Scale(3);
    int centreX = (button.left + button.right) / 2;
    int top = (button.top + button.bottom) / 2 - half / 2;
    // At 96 DPI half is 3, so a button from (100, 1) to (117, 20) gets corners at (105, 9), (112,
    // 9) and (108, 13).
    POINT arrow[3] = {{centreX - half, top}, {centreX + half + 1, top}, {centreX, top + half + 1}};
    TColor ink = Enabled() ? clWindowText() : GetSysColor(COLOR_GRAYTEXT);
    BrushHandle arrowBrush(CreateSolidBrush(ink));
    PenHandle arrowPen(CreatePen(PS_SOLID, 1, ink));
    // Declared after the brush and pen, so destroyed before them: a GDI object must not be deleted
    // while it is selected.
    SelectedObject brush(dc.Get(), arrowBrush.Get());
    SelectedObject pen(dc.Get(), arrowPen.Get());
    Polygon(dc.Get(), arrow, 3);
}

LRESULT CALLBACK TFlatComboBox::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The edit's parent is the combo box, so the one link from window to object finds it too;
    // the edit is destroyed before its combo box, whose object outlives both.
    auto* combo = static_cast<TFlatComboBox*>(FromHandle(GetParent(window)));
    if (!combo) return DefWindowProcW(window, message, wParam, lParam);
    // Kept in a local because the WM_NCDESTROY branch clears the member before making its last
    // call.
    WNDPROC editProc = combo->m_editProc;
    if (message == WM_NCDESTROY) {
        ForgetAccessibleObject(window);
        combo->m_editProc = nullptr;
        return CallWindowProcW(editProc, window, message, wParam, lParam);
    }
    if (message == WM_GETOBJECT) {
        // A zero answer means the request was not handled here, and it goes on to the edit's own
        // procedure.
        if (LRESULT object = AnswerFieldRequest(window, combo->Handle(), wParam, lParam)) return object;
    }
    LRESULT result = CallWindowProcW(editProc, window, message, wParam, lParam);
    if (message == WM_LBUTTONDBLCLK) Application.RunReportingErrors([combo] { combo->DblClick(); });
    return result;
}
