#pragma once
#include "ui/Handles.h"
#include "ui/WinControl.h"

// A standard EDIT control holding 8-bit text.
class TEdit : public TWinControl {
public:
    TEdit(TComponent* owner, std::string name);

    std::string Text() const;
    void SetText(const std::string& text);
    void SelectAll();

    bool ReadOnly = false;
    bool Border = true;
    int MaxLength = 0;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    TAccessibleRole KindRole() const override { return TAccessibleRole::SystemControl; }

private:
    std::string m_text;  // kept while there is no window
    BrushHandle m_background;
};
