#include "ui/AccessibleTree.h"

#include <algorithm>

#include "ui/Form.h"

namespace {
// A parent's windowless controls in its order, then its windows from top to bottom and left to
// right, the order in which the eye reads them.
void CollectChildren(const TWinControl& parent, TAccessibleChildren& children) {
    std::vector<TWinControl*> windows;
    for (TControl* control : parent.Controls()) {
        // A frame drawn without a window of its own still holds windows: it is walked like a panel.
        if (auto* container = dynamic_cast<TWinControl*>(control)) windows.push_back(container);
        else if (control->AccessibleRole() != TAccessibleRole::None) children.Graphics.push_back(control);
    }
    std::stable_sort(windows.begin(), windows.end(), [](const TWinControl* a, const TWinControl* b) {
        RECT first = a->BoundsRect(), second = b->BoundsRect();
        return first.top != second.top ? first.top < second.top : first.left < second.left;
    });
    for (TWinControl* window : windows) {
        TAccessibleRole role = window->AccessibleRole();
        if (role != TAccessibleRole::None) children.Windows.push_back(window);
        // Panels and group boxes hold controls of their own; the others are single controls.
        if (role == TAccessibleRole::None || role == TAccessibleRole::Grouping) CollectChildren(*window, children);
    }
}

HWND InnermostWindowAt(HWND window, POINT screenPoint) {
    for (;;) {
        POINT local = screenPoint;
        ScreenToClient(window, &local);
        HWND child = ChildWindowFromPointEx(window, local, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == window) return window;
        window = child;
    }
}
}  // namespace

TControl* TAccessibleChildren::At(LONG childId) const {
    if (childId < 1 || childId > Count()) return nullptr;
    auto index = static_cast<size_t>(childId - 1);
    return index < Graphics.size() ? Graphics[index] : Windows[index - Graphics.size()];
}

LONG TAccessibleChildren::IdOf(const TControl& control) const {
    auto graphic = std::find(Graphics.begin(), Graphics.end(), &control);
    if (graphic != Graphics.end()) return static_cast<LONG>(graphic - Graphics.begin()) + 1;
    auto window = std::find(Windows.begin(), Windows.end(), &control);
    if (window != Windows.end()) return static_cast<LONG>(Graphics.size() + (window - Windows.begin())) + 1;
    return 0;
}

TAccessibleChildren AccessibleChildrenOf(const TWinControl& root) {
    TAccessibleChildren children;
    if (dynamic_cast<const TForm*>(&root)) CollectChildren(root, children);
    return children;
}

TControl* AccessibleChildAt(const TWinControl& form, const TAccessibleChildren& children, POINT screenPoint) {
    HWND window = InnermostWindowAt(form.Handle(), screenPoint);
    // A windowless control is drawn by the window under the point; the topmost one counts.
    if (TWinControl* container = TWinControl::FromHandle(window)) {
        POINT local = screenPoint;
        ScreenToClient(window, &local);
        const auto& controls = container->Controls();
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            RECT bounds = (*it)->BoundsRect();
            if (!(*it)->IsWindowed() && (*it)->Visible() && children.IdOf(**it) && PtInRect(&bounds, local)) return *it;
        }
    }
    // Otherwise the listed window the point is in, such as a combo box round its edit.
    for (HWND inside = window; inside && inside != form.Handle(); inside = GetParent(inside)) {
        TWinControl* control = TWinControl::FromHandle(inside);
        if (control && children.IdOf(*control)) return control;
    }
    return nullptr;
}

RECT AccessibleScreenRect(const TControl& control) {
    RECT rect{};
    if (control.IsWindowed()) {
        const auto& window = static_cast<const TWinControl&>(control);
        if (window.HandleAllocated()) GetWindowRect(window.Handle(), &rect);
        return rect;
    }
    if (!control.Parent() || !control.Parent()->HandleAllocated()) return rect;
    rect = control.BoundsRect();
    MapWindowPoints(control.Parent()->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool WindowChainEnabled(HWND window) {
    // Up through child windows to the form; a form's owner is not a window it lies in.
    for (; window; window = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr) {
        if (!IsWindowEnabled(window)) return false;
    }
    return true;
}

void NotifyAccessible(const TControl& control, DWORD event) {
    if (control.IsWindowed()) {
        const auto& window = static_cast<const TWinControl&>(control);
        if (window.HandleAllocated()) NotifyWinEvent(event, window.Handle(), OBJID_CLIENT, CHILDID_SELF);
        return;
    }
    const TForm* form = control.ParentForm();
    if (!form || !form->HandleAllocated()) return;
    if (LONG id = AccessibleChildrenOf(*form).IdOf(control)) NotifyWinEvent(event, form->Handle(), OBJID_CLIENT, id);
}
