#pragma once
#include "ui/Control.h"

// A flat push button: a coloured face that lightens under the pointer and a one-pixel border.
class TFlatButton : public TControl {
public:
    TFlatButton(TComponent* owner, std::string name);

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);

    TColor Color;
    TColor ColorFocused;
    TColor ColorDown;
    TColor ColorBorder;

    void Paint(HDC dc, const RECT& bounds) override;
    bool AcceptsDoubleClicks() const override { return false; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    std::string m_caption;
    bool m_pressed = false;
    bool m_inside = false;
};
