// The object's identity and what it says of itself and of each child: name, value, role, state,
// default action and place. Children, focus, navigation and hit tests: AccessibleWindowTree.cpp.
#include "ui/AccessibleWindow.h"

#include "ui/AccessibleServer.h"
#include "ui/AccessibleTree.h"
#include "ui/WinControl.h"

namespace {
// Client, Automatic, None and SystemControl have no case of their own and all end as
// ROLE_SYSTEM_CLIENT.
LONG SystemRole(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::StaticText:
            return ROLE_SYSTEM_STATICTEXT;
        case TAccessibleRole::Link:
            return ROLE_SYSTEM_LINK;
        case TAccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case TAccessibleRole::CheckBox:
            return ROLE_SYSTEM_CHECKBUTTON;
        case TAccessibleRole::RadioButton:
            return ROLE_SYSTEM_RADIOBUTTON;
        case TAccessibleRole::Graphic:
            return ROLE_SYSTEM_GRAPHIC;
        case TAccessibleRole::Grouping:
            return ROLE_SYSTEM_GROUPING;
        default:
            return ROLE_SYSTEM_CLIENT;
    }
}

// The type tag and the number are set together, since a client reads lVal only when vt says VT_I4.
HRESULT ReturnNumber(LONG number, VARIANT* result) {
    if (!result) return E_POINTER;
    result->vt = VT_I4;
    result->lVal = number;
    return S_OK;
}
}  // namespace

HRESULT TAccessibleWindow::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // IOleWindow is a separate base with its own pointer, hence the second cast. IUnknown is
    // always answered through IAccessible, so that comparing IUnknown pointers identifies the
    // object.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IOleWindow)) {
        *object = static_cast<IOleWindow*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

// Reports no type information, in keeping with GetTypeInfo, GetIDsOfNames and Invoke, which are
// not implemented: clients have to call IAccessible directly.
HRESULT TAccessibleWindow::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT TAccessibleWindow::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT TAccessibleWindow::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT TAccessibleWindow::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// Looked up at each call, so the object may outlive its window: a null result becomes
// CO_E_OBJNOTCONNECTED in the callers.
TWinControl* TAccessibleWindow::Window() const { return m_window ? TWinControl::FromHandle(m_window) : nullptr; }

// Resolves a child id to one of two things: target.Control for the window itself or a windowless
// child, answered here, or target.Object for a child with a window, which answers for itself. With
// three windowless controls and two windows, id 2 gives the second windowless control, id 4 the
// object of the first window, and id 6 E_INVALIDARG. On success exactly one of the two is set, and
// callers test Object first.
HRESULT TAccessibleWindow::Find(const VARIANT& child, TTarget& target) const {
    TWinControl* window = Window();
    if (!window) return CO_E_OBJNOTCONNECTED;
    if (HRESULT result = ChildIdOf(child, target.Id); FAILED(result)) return result;
    if (target.Id == CHILDID_SELF) {
        target.Control = window;
        return S_OK;
    }
    // The list is rebuilt for each call, so ids follow the form's present controls. Only a form
    // has children; on any other window every id but CHILDID_SELF fails here.
    TControl* control = AccessibleChildrenOf(*window).At(target.Id);
    if (!control) return E_INVALIDARG;
    if (!control->IsWindowed()) {
        target.Control = control;
        return S_OK;
    }
    // Null when the child has no window handle yet or its object cannot be made, which is reported
    // as E_FAIL.
    target.Object = ServedObjectOf(static_cast<TWinControl&>(*control));
    return target.Object ? S_OK : E_FAIL;
}

HRESULT TAccessibleWindow::get_accName(VARIANT child, BSTR* name) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        // The child's object knows itself as CHILDID_SELF, so the id is replaced: passing on the
        // form's id 4 would ask it for a child of its own.
        if (target.Object) return target.Object->get_accName(SelfChild(), name);
        return ReturnText(target.Control->AccessibleName(), name);
    });
}

HRESULT TAccessibleWindow::get_accValue(VARIANT child, BSTR* value) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->get_accValue(SelfChild(), value);
        return ReturnText(target.Control->AccessibleValue(), value);
    });
}

HRESULT TAccessibleWindow::get_accDescription(VARIANT child, BSTR* description) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->get_accDescription(SelfChild(), description);
        return ReturnText(target.Control->AccessibleDescription(), description);
    });
}

HRESULT TAccessibleWindow::get_accRole(VARIANT child, VARIANT* role) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->get_accRole(SelfChild(), role);
        return ReturnNumber(SystemRole(target.Control->AccessibleRole()), role);
    });
}

HRESULT TAccessibleWindow::get_accState(VARIANT child, VARIANT* state) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->get_accState(SelfChild(), state);
        // The toolkit's state already consists of STATE_SYSTEM_* flags, so it needs no translation
        // as the role does.
        return ReturnNumber(static_cast<LONG>(target.Control->AccessibleState()), state);
    });
}

HRESULT TAccessibleWindow::get_accHelp(VARIANT child, BSTR* help) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->get_accHelp(SelfChild(), help);
        return ReturnText({}, help);
    });
}

// No help file exists for any child, so the id is not examined; S_FALSE says there is no topic,
// and a null pointer is simply skipped.
HRESULT TAccessibleWindow::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) {
    return Guarded([&] {
        if (file) *file = nullptr;
        if (topic) *topic = -1;
        return Window() ? S_FALSE : CO_E_OBJNOTCONNECTED;
    });
}

HRESULT TAccessibleWindow::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->get_accKeyboardShortcut(SelfChild(), shortcut);
        return ReturnText({}, shortcut);
    });
}

HRESULT TAccessibleWindow::get_accDefaultAction(VARIANT child, BSTR* action) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->get_accDefaultAction(SelfChild(), action);
        // A null action means the control has none; it becomes an empty text here but an error in
        // accDoDefaultAction.
        const char* name = target.Control->AccessibleAction();
        return ReturnText(name ? name : "", action);
    });
}

// Checks and posts, but does not act: S_OK means only that the message was queued.
// RunAccessibleAction repeats the checks when it arrives, because the control may have changed
// meanwhile. The posted id is CHILDID_SELF or that of a windowless child, since a windowed child
// has already been sent to its own object.
HRESULT TAccessibleWindow::accDoDefaultAction(VARIANT child) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->accDoDefaultAction(SelfChild());
        if (!target.Control->AccessibleAction()) return DISP_E_MEMBERNOTFOUND;
        // As for a click: a control that takes no input, or is not shown, does nothing.
        if (target.Control->AccessibleState() & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE)) return E_FAIL;
        // Posted: the action may open a modal dialog, which must not run inside the client's call.
        return PostMessageW(m_window, kAccessibleActionMessage, static_cast<WPARAM>(target.Id), 0) ? S_OK : E_FAIL;
    });
}

HRESULT TAccessibleWindow::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    return Guarded([&] {
        if (!left || !top || !width || !height) return E_POINTER;
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->accLocation(left, top, width, height, SelfChild());
        // Clients expect a position and a size, not two corners: left 100 and right 180 give a
        // width of 80. A control whose window does not exist yields an empty rectangle at 0, 0.
        RECT rect = AccessibleScreenRect(*target.Control);
        *left = rect.left;
        *top = rect.top;
        *width = rect.right - rect.left;
        *height = rect.bottom - rect.top;
        return S_OK;
    });
}

HRESULT TAccessibleWindow::accSelect(LONG flags, VARIANT child) {
    return Guarded([&] {
        TTarget target;
        if (HRESULT result = Find(child, target); FAILED(result)) return result;
        if (target.Object) return target.Object->accSelect(flags, SelfChild());
        // Only a window can take the keyboard focus; windowless controls never do.
        auto* window = target.Id == CHILDID_SELF ? static_cast<TWinControl*>(target.Control) : nullptr;
        // The flags must be SELFLAG_TAKEFOCUS alone: combined with SELFLAG_TAKESELECTION (1 + 2 =
        // 3) the request is refused. So is a window that is not a tab stop.
        if (flags != SELFLAG_TAKEFOCUS || !window || !window->TabStop) return DISP_E_MEMBERNOTFOUND;
        window->SetFocus();
        return S_OK;
    });
}

// Names and values are read-only to clients; both setters refuse without looking at the child.
HRESULT TAccessibleWindow::put_accName(VARIANT, BSTR) { return DISP_E_MEMBERNOTFOUND; }
HRESULT TAccessibleWindow::put_accValue(VARIANT, BSTR) { return DISP_E_MEMBERNOTFOUND; }

// Works from the stored handle without looking up the control, and fails once that handle is null.
HRESULT TAccessibleWindow::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = m_window;
    return m_window ? S_OK : E_FAIL;
}

HRESULT TAccessibleWindow::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }
