#pragma once
#include "ui/Control.h"

// Text drawn by its parent. With AutoSize the width follows the caption.
class TLabel : public TControl {
public:
    TLabel(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    bool AutoSize = true;
    bool Transparent = true;
    bool Bold = false;
    bool Underline = false;
    TColor FontColor = clWindowText();

    void Paint(HDC dc, const RECT& bounds) override;
    // Recomputes the width (and height) from the caption when AutoSize is on.
    void AdjustSize();

private:
    std::string m_caption;
    TColor m_color = 0;
};
