#pragma once
#include <string>

#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/PressState.h"

// What the flat button and the glyph button share: a caption, and the press and hover state of a
// button under the mouse (PressState.h), announced to screen readers as it changes.
class TButtonControl : public TControl {
public:
    using TControl::TControl;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    bool TakeFirstText(const std::string& caption) override {
        SetCaption(caption);
        return true;
    }

    bool AcceptsDoubleClicks() const override { return false; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    std::string AccessibleName() const override;
    DWORD AccessibleState() const override;

protected:
    TAccessibleRole KindRole() const override { return TAccessibleRole::PushButton; }
    // Pressed with the pointer over it.
    bool Down() const { return m_press.Down(); }
    // The pointer is over it.
    bool Hot() const { return m_press.Hot(); }
    // Whether the look changes under the pointer without a press; if not, entering and
    // leaving repaint only during a press.
    virtual bool ShowsHover() const { return false; }
    // The caption centred on one line in `bounds`, one pixel lower right while held down.
    void PaintCaption(HDC dc, RECT bounds, TFontStyle style, TColor color);

private:
    // Repaints and tells screen readers that the pressed state may have changed.
    void PressChanged();

    std::string m_caption;
    TPressState m_press;
};
