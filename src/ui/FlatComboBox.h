#pragma once
#include <string>
#include <vector>

#include "ui/WinControl.h"

// A drop-down combo box (editable text part and a list) with a flat look.
class TFlatComboBox : public TWinControl {
public:
    TFlatComboBox(TComponent* owner, std::string name);

    std::vector<std::string> Items;
    int ItemHeight = 13;
    int ItemIndex() const;
    std::string Text() const;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    RECT WindowRectInParent() const override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};
