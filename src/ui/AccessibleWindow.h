#pragma once
// The MSAA object of one of the toolkit's own windows. A form's object has children: its
// windowless controls and then the child windows that stand for themselves (AccessibleTree.h);
// the object of a check box, radio button or group box has none. It keeps only the window's
// handle and finds the controls again at every call, so a client that holds it after the window
// has gone gets an error instead of reaching a control that no longer exists.
#include "ui/ServedAccessible.h"

class TControl;
struct TAccessibleChildren;

class TAccessibleWindow final : public TServedAccessible, public IOleWindow {
public:
    explicit TAccessibleWindow(HWND window) : m_window(window) {}
    void Disconnect() override { m_window = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    // One count for both interfaces.
    ULONG STDMETHODCALLTYPE AddRef() override { return TServedAccessible::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return TServedAccessible::Release(); }

    TCR_ACCESSIBLE_METHODS

    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override;

private:
    // What a child id names: this window's control or one of its windowless controls, or the
    // object of one of its child windows, which answers for itself.
    struct TTarget {
        LONG Id = CHILDID_SELF;
        TControl* Control = nullptr;
        ComPtr<IAccessible> Object;
    };

    ~TAccessibleWindow() override = default;
    // The window's control; nullptr once the window has gone.
    TWinControl* Window() const;
    HRESULT Find(const VARIANT& child, TTarget& target) const;
    // A child as a client receives it: VT_I4 for a windowless control, VT_DISPATCH for a window.
    static HRESULT ChildVariant(const TAccessibleChildren& children, LONG id, VARIANT* result);

    HWND m_window;
};
