#pragma once
#include "ui/Control.h"

// A caption button drawn over the shared glyph bitmap: white bold caption, no frame, no focus.
// Magenta pixels of the glyph are transparent.
class TTransparentButton : public TControl {
public:
    TTransparentButton(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);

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
