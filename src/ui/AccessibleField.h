#pragma once
// The system's own object of a standard control (an EDIT, the up-down, the combo box, the hot-key
// control), with the name its form gives it. A screen reader names an EDIT after the label window
// beside it; the labels here are drawn by their parent, so the name comes from the form instead.
#include "ui/ComPtr.h"
#include "ui/ServedAccessible.h"

class TAccessibleField final : public TServedAccessible {
public:
    // `namedBy` is the window of the control that carries the name: the control itself, or the
    // combo box round an edit.
    TAccessibleField(ComPtr<IAccessible> standard, HWND window, HWND namedBy);
    void Disconnect() override { m_standard.reset(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    TCR_ACCESSIBLE_METHODS

private:
    ~TAccessibleField() override = default;

    ComPtr<IAccessible> m_standard;  // empty once cut off from the window
    HWND m_window;
    HWND m_namedBy;
};
