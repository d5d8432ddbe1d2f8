// The accessible side of every control: its role, name, value, state and default action as a
// screen reader reads them. The MSAA objects in Accessible*.cpp ask these.
#include "ui/AccessibleTree.h"
#include "ui/Control.h"
#include "ui/WinControl.h"

TAccessibleRole TControl::AccessibleRole() const {
    return m_accessibleRole == TAccessibleRole::Automatic ? KindRole() : m_accessibleRole;
}

std::string TControl::AccessibleName() const { return m_accessibleName.empty() ? Hint : m_accessibleName; }

std::string TControl::AccessibleValue() const { return m_accessibleValue ? m_accessibleValue() : std::string(); }

std::string TControl::AccessibleDescription() const {
    return m_accessibleDescription ? m_accessibleDescription() : std::string();
}

DWORD TControl::AccessibleState() const {
    DWORD state = 0;
    if (IsWindowed()) {
        // A window takes no input while it or a window it lies in is disabled (as under a dialog).
        const auto& window = static_cast<const TWinControl&>(*this);
        if (!window.HandleAllocated() || !WindowChainEnabled(window.Handle())) state |= STATE_SYSTEM_UNAVAILABLE;
        if (!window.HandleAllocated() || !IsWindowVisible(window.Handle())) state |= STATE_SYSTEM_INVISIBLE;
        if (window.Focused()) state |= STATE_SYSTEM_FOCUSED;
        if (window.TabStop && !(state & STATE_SYSTEM_UNAVAILABLE)) state |= STATE_SYSTEM_FOCUSABLE;
    } else {
        // A windowless control is drawn by its parent's window, and shares its input and showing.
        bool drawn = Parent() && Parent()->HandleAllocated();
        if (!Enabled() || !drawn || !WindowChainEnabled(Parent()->Handle())) state |= STATE_SYSTEM_UNAVAILABLE;
        if (!Visible() || !drawn || !IsWindowVisible(Parent()->Handle())) state |= STATE_SYSTEM_INVISIBLE;
    }
    TAccessibleRole role = AccessibleRole();
    if (role == TAccessibleRole::StaticText || role == TAccessibleRole::Graphic) state |= STATE_SYSTEM_READONLY;
    return state;
}

const char* TControl::AccessibleAction() const {
    if (!OnClick) return nullptr;
    switch (AccessibleRole()) {
        case TAccessibleRole::PushButton:
            return "Press";
        case TAccessibleRole::Link:
            return "Jump";
        default:
            return "Click";
    }
}
