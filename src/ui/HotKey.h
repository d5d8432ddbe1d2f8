#pragma once
#include <cstdint>

#include "ui/WinControl.h"

// The system's hot-key control, holding a shortcut word. A key without a modifier is taken as it
// is; Shift alone is not kept as a modifier, so Shift and a key give the key alone.
class THotKey : public TWinControl {
public:
    THotKey(TComponent* owner, std::string name);

    std::uint16_t HotKey() const;
    void SetHotKey(std::uint16_t shortCut);
    // The key as the control shows it, "Ctrl + Alt + P", for a screen reader.
    std::string AccessibleValue() const override;
    bool TakesEveryKey() const override { return true; }

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    TAccessibleRole KindRole() const override { return TAccessibleRole::SystemControl; }

private:
    std::uint16_t m_hotKey = 0;  // kept while there is no window
};
