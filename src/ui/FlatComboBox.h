#pragma once
#include <string>
#include <vector>

#include "ui/WinControl.h"

// A drop-down combo box (editable text part and a list) with a flat look: a one-pixel border in
// the button face colour and a flat arrow button. OnClick runs when the selection changes, with
// the item already in the text part; OnDblClick runs after the text part has handled a
// double-click (selecting the word under the pointer).
class TFlatComboBox : public TWinControl {
public:
    TFlatComboBox(TComponent* owner, std::string name);

    std::vector<std::string> Items;
    int ItemHeight = 13;
    int ItemIndex() const;
    std::string Text() const;
    // The inner edit window of the text part.
    HWND EditHandle() const;

    TColor ColorBorder;
    TColor ColorArrowBackground = 0xF0F0F0;

    // A click is a change of selection, not a press of the mouse.
    void MouseClicked() override {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    RECT WindowRectInParent() const override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    TAccessibleRole KindRole() const override { return TAccessibleRole::SystemControl; }

private:
    void PaintFlatFrame();
    // The inner edit's messages: a double-click and a screen reader's request, then the edit's own procedure.
    static LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_editProc = nullptr;  // the inner edit's own window procedure
};
