#pragma once
#include <string>

#include "ui/Control.h"
#include "win/Handles.h"

// Text drawn by its parent. With AutoSize the width follows the caption.
class TLabel : public TControl {
public:
    TLabel(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    bool TakeFirstText(const std::string& caption) override {
        SetCaption(caption);
        return true;
    }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    bool AutoSize = true;
    bool Transparent = true;
    bool Bold = false;
    bool Underline = false;
    // The caption ends at the box's right edge rather than starting at its left.
    bool AlignRight = false;
    TColor FontColor = clWindowText();

    unsigned AcceptedLooks() const override;
    void TakeLook(unsigned look) override;
    void Paint(HDC dc, const RECT& bounds) override;
    // The font the caption is drawn in: the program's, or, when the caption would not fit a box
    // of fixed size at this DPI, the same face just small enough that it does.
    HFONT DrawingFont(HDC dc);
    // Recomputes the width (and height) from the caption when AutoSize is on.
    void AdjustSize();
    std::string AccessibleName() const override { return m_caption.empty() ? TControl::AccessibleName() : m_caption; }

protected:
    TAccessibleRole KindRole() const override { return OnClick ? TAccessibleRole::Link : TAccessibleRole::StaticText; }

private:
    std::string m_caption;
    TColor m_color = 0;
    // What the fitting was worked out for, and its font (none when the program's fits).
    std::string m_fittedCaption;
    UINT m_fittedDpi = 0;
    int m_fittedWidth = 0;
    FontHandle m_fittedFont;
};
