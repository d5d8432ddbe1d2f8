#pragma once
#include "ui/WinControl.h"

enum class TBevel { bvNone, bvLowered };

// A plain container window in a solid colour, optionally with a one-pixel lowered bevel.
class TPanel : public TWinControl {
public:
    TPanel(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}
    TBevel BevelOuter = TBevel::bvNone;

    unsigned AcceptedLooks() const override;
    void TakeLook(unsigned look) override;

protected:
    void PaintContent(HDC dc, const RECT& client) override;
};
