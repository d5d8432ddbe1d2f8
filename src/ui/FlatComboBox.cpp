#include "ui/FlatComboBox.h"

TFlatComboBox::TFlatComboBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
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
    bounds.bottom += Scale(ItemHeight * 16 + 4);
    return bounds;
}

void TFlatComboBox::HandleCreated() {
    for (const std::string& item : Items) SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, Scale(ItemHeight));
}

int TFlatComboBox::ItemIndex() const {
    return HandleAllocated() ? static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)) : -1;
}

std::string TFlatComboBox::Text() const {
    if (!HandleAllocated()) return {};
    int length = GetWindowTextLengthA(Handle());
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(Handle(), text.data(), length + 1)));
    return text;
}

bool TFlatComboBox::HandleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        result = 0;
        Click();
        return true;
    }
    return false;
}
