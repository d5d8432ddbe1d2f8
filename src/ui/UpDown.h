#pragma once
#include "ui/WinControl.h"

class TEdit;

// The system up-down control bound to an edit, which shows its position as a number.
class TUpDown : public TWinControl {
public:
    TUpDown(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}

    int Position() const { return m_position; }
    // Sets the position from code; OnClick does not run.
    void SetPosition(int position);
    // Its click is a change of position, not a press of the mouse.
    void MouseClicked() override {}
    std::string AccessibleValue() const override { return std::to_string(m_position); }

    TEdit* Associate = nullptr;
    int Min = 0;
    int Max = 100;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    TAccessibleRole KindRole() const override { return TAccessibleRole::SystemControl; }

private:
    int m_position = 0;
};
