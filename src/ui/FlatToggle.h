#pragma once
#include <string>

#include "ui/PressState.h"
#include "ui/WinControl.h"

// What the flat check box and the flat radio button share: a small flat box or circle at the
// left, the caption beside it, a focus frame round the caption, Space as a click, and the
// pressed colour while the left button is held over it.
class TFlatToggle : public TWinControl {
public:
    TFlatToggle(TComponent* owner, std::string name);

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    bool TakeFirstText(const std::string& caption) override {
        SetCaption(caption);
        return true;
    }
    bool Checked() const { return m_checked; }
    virtual void SetChecked(bool checked) = 0;

    // Colour of the box while it is pressed, and of its border.
    TColor ColorDown;
    TColor ColorBorder;

    bool AcceptsDoubleClicks() const override { return false; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string AccessibleName() const override { return m_caption.empty() ? TControl::AccessibleName() : m_caption; }
    DWORD AccessibleState() const override;

protected:
    void FillCreateParams(CreateParams& params) override;
    // Draws the box (or circle) with its mark into `box`.
    virtual void PaintMark(HDC dc, const RECT& box, TColor face, TColor ink) = 0;
    void PaintContent(HDC dc, const RECT& client) override;

    bool m_checked = false;

private:
    std::string m_caption;
    TPressState m_press;
};

// A check box with a flat box. Ticking it in any way (mouse, Space, code) runs OnClick.
class TFlatCheckBox : public TFlatToggle {
public:
    using TFlatToggle::TFlatToggle;
    void SetChecked(bool checked) override;
    void MouseClicked() override { SetChecked(!m_checked); }
    const char* AccessibleAction() const override { return m_checked ? "Uncheck" : "Check"; }

protected:
    void PaintMark(HDC dc, const RECT& box, TColor face, TColor ink) override;
    TAccessibleRole KindRole() const override { return TAccessibleRole::CheckBox; }
};

// A radio button with a flat circle. Selecting it deselects the other radio buttons of its
// parent and runs its OnClick; it is a tab stop only while it is selected, and the arrow keys
// select the next or previous one of its parent, as in a standard group.
class TFlatRadioButton : public TFlatToggle {
public:
    using TFlatToggle::TFlatToggle;
    void SetChecked(bool checked) override;
    void MouseClicked() override { SetChecked(true); }
    const char* AccessibleAction() const override { return "Check"; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PaintMark(HDC dc, const RECT& box, TColor face, TColor ink) override;
    void HandleCreated() override;
    TAccessibleRole KindRole() const override { return TAccessibleRole::RadioButton; }

private:
    void UpdateTabStop();
    void SelectNeighbour(int step);
};
