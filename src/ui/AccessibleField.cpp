/*
 * Stands in front of the system's accessible object of a standard control and steps in for four
 * answers: name, role, value and description. The name is looked up through m_namedBy, the other
 * three through m_window, and only when the client asks about the control itself; a child id
 * naming a part of it goes straight to the system's object. Controls are found from their window
 * handles at each call, so no control pointer is kept here. Once Disconnect has emptied
 * m_standard, every accessibility and dispatch method below answers CO_E_OBJNOTCONNECTED and
 * leaves the out parameters unwritten.
 */
#include "ui/AccessibleField.h"

#include "ui/OleAccess.h"
#include "ui/WinControl.h"

namespace {
// The role of a standard control the system has no object for: it answers with the generic role
// of a window's client area then (Wine does for the combo box, the up-down and the hot-key control).
LONG RoleOfClass(HWND window) {
    struct Known {
        const wchar_t* ClassName;
        LONG Role;
    };
    static const Known kKnown[] = {{L"ComboBox", ROLE_SYSTEM_COMBOBOX},
                                   {L"msctls_updown32", ROLE_SYSTEM_SPINBUTTON},
                                   {L"msctls_hotkey32", ROLE_SYSTEM_HOTKEYFIELD},
                                   {L"Edit", ROLE_SYSTEM_TEXT}};
    // Zeroed so that a failed GetClassNameW leaves an empty name, which matches no entry. The
    // longest known name has 15 characters; a class name cut at 31 therefore cannot match by
    // accident.
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    for (const Known& known : kKnown) {
        // Window class names are not case-sensitive, so "EDIT" and "Edit" must both match.
        if (lstrcmpiW(className, known.ClassName) == 0) return known.Role;
    }
    // 0 tells get_accRole that the class is unknown, and the system's role stays.
    return 0;
}
}  // namespace

TAccessibleField::TAccessibleField(ComPtr<IAccessible> standard, HWND window, HWND namedBy)
    : m_standard(std::move(standard)), m_window(window), m_namedBy(namedBy) {}

HRESULT TAccessibleField::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The three interfaces lie on one inheritance line, so a single pointer serves them all and
    // IUnknown keeps one identity, as COM requires.
    if (iid != __uuidof(IUnknown) && iid != __uuidof(IDispatch) && iid != __uuidof(IAccessible)) return E_NOINTERFACE;
    *object = static_cast<IAccessible*>(this);
    // The pointer handed out carries a reference that the caller must release.
    AddRef();
    return S_OK;
}

// The form's name wins over the system's, but only for the control itself. For the edit of a combo
// box m_namedBy is the combo box, so the edit answers with the combo box's name. Where no control
// is found or its name is empty, the system's object is asked.
HRESULT TAccessibleField::get_accName(VARIANT child, BSTR* name) {
    return Guarded([&] {
        if (!m_standard) return CO_E_OBJNOTCONNECTED;
        LONG id = 0;
        if (SUCCEEDED(ChildIdOf(child, id)) && id == CHILDID_SELF) {
            const TWinControl* named = TWinControl::FromHandle(m_namedBy);
            if (named && !named->AccessibleName().empty()) return ReturnText(named->AccessibleName(), name);
        }
        return m_standard->get_accName(child, name);
    });
}

// Asks the system first and corrects only the generic answer: ROLE_SYSTEM_CLIENT for a "ComboBox"
// window becomes ROLE_SYSTEM_COMBOBOX, while a more specific role is left alone. The order of the
// tests matters, since `role` is read only after the call has succeeded.
HRESULT TAccessibleField::get_accRole(VARIANT child, VARIANT* role) {
    return Guarded([&] {
        if (!m_standard) return CO_E_OBJNOTCONNECTED;
        HRESULT result = m_standard->get_accRole(child, role);
        LONG id = 0;
        if (SUCCEEDED(result) && role->vt == VT_I4 && role->lVal == ROLE_SYSTEM_CLIENT &&
            SUCCEEDED(ChildIdOf(child, id)) && id == CHILDID_SELF) {
            if (LONG known = RoleOfClass(m_window)) role->lVal = known;
        }
        return result;
    });
}

// Unlike the name and the description, the system's value comes first here, and the control's own
// text only fills a gap.
HRESULT TAccessibleField::get_accValue(VARIANT child, BSTR* value) {
    return Guarded([&] {
        if (!m_standard) return CO_E_OBJNOTCONNECTED;
        HRESULT result = m_standard->get_accValue(child, value);
        LONG id = 0;
        // Where the system's object has no value for the control (Wine's for the hot-key control),
        // the control gives its own.
        if (FAILED(result) || !value || (*value && **value) || FAILED(ChildIdOf(child, id)) || id != CHILDID_SELF) {
            // Reached on a failure, a null `value`, a text that is not empty, or a child other
            // than the control. A success with a null or empty string goes on to the control's own
            // value.
            return result;
        }
        const TWinControl* control = TWinControl::FromHandle(m_window);
        std::string own = control ? control->AccessibleValue() : std::string();
        // No control for the window, or one without a value, leaves the system's empty answer and
        // its result code.
        if (own.empty()) return result;
        // An empty BSTR can still be an allocated one; it is freed before its pointer is
        // overwritten, or it would leak.
        if (*value) OleAccess()->SysFreeString(*value);
        return ReturnText(own, value);
    });
}

// Everything else is the system's object's answer as it is.

HRESULT TAccessibleField::GetTypeInfoCount(UINT* count) {
    return Guarded([&] { return m_standard ? m_standard->GetTypeInfoCount(count) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return Guarded([&] { return m_standard ? m_standard->GetTypeInfo(index, locale, info) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    return Guarded(
        [&] { return m_standard ? m_standard->GetIDsOfNames(iid, names, count, locale, ids) : CO_E_OBJNOTCONNECTED; });
}

// The ids come from GetIDsOfNames, which asks the same object, so an id looked up there keeps its
// meaning here.
HRESULT TAccessibleField::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                 VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
    return Guarded([&] {
        return m_standard ? m_standard->Invoke(id, iid, locale, flags, parameters, result, exception, argumentError)
                          : CO_E_OBJNOTCONNECTED;
    });
}

HRESULT TAccessibleField::get_accParent(IDispatch** parent) {
    return Guarded([&] { return m_standard ? m_standard->get_accParent(parent) : CO_E_OBJNOTCONNECTED; });
}

// Count and children come from the same object that later receives the child ids, so the numbering
// agrees across the forwarded methods.
HRESULT TAccessibleField::get_accChildCount(LONG* count) {
    return Guarded([&] { return m_standard ? m_standard->get_accChildCount(count) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::get_accChild(VARIANT child, IDispatch** object) {
    return Guarded([&] { return m_standard ? m_standard->get_accChild(child, object) : CO_E_OBJNOTCONNECTED; });
}

// The control's text is tried before the system's object is called, so there is no string of the
// system's to free on that path, as there is in get_accValue.
HRESULT TAccessibleField::get_accDescription(VARIANT child, BSTR* description) {
    return Guarded([&] {
        if (!m_standard) return CO_E_OBJNOTCONNECTED;
        LONG id = 0;
        // A description the form gives (what the codes mean) comes before the system's.
        if (SUCCEEDED(ChildIdOf(child, id)) && id == CHILDID_SELF) {
            const TWinControl* control = TWinControl::FromHandle(m_window);
            std::string own = control ? control->AccessibleDescription() : std::string();
            if (!own.empty()) return ReturnText(own, description);
        }
        return m_standard->get_accDescription(child, description);
    });
}

HRESULT TAccessibleField::get_accState(VARIANT child, VARIANT* state) {
    return Guarded([&] { return m_standard ? m_standard->get_accState(child, state) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::get_accHelp(VARIANT child, BSTR* help) {
    return Guarded([&] { return m_standard ? m_standard->get_accHelp(child, help) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    return Guarded(
        [&] { return m_standard ? m_standard->get_accHelpTopic(file, child, topic) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return Guarded(
        [&] { return m_standard ? m_standard->get_accKeyboardShortcut(child, shortcut) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::get_accFocus(VARIANT* child) {
    return Guarded([&] { return m_standard ? m_standard->get_accFocus(child) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::get_accSelection(VARIANT* children) {
    return Guarded([&] { return m_standard ? m_standard->get_accSelection(children) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::get_accDefaultAction(VARIANT child, BSTR* action) {
    return Guarded([&] { return m_standard ? m_standard->get_accDefaultAction(child, action) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::accSelect(LONG flags, VARIANT child) {
    return Guarded([&] { return m_standard ? m_standard->accSelect(flags, child) : CO_E_OBJNOTCONNECTED; });
}

// The four pointers are passed on unchecked; what happens to a null one is up to the system's
// object.
HRESULT TAccessibleField::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    return Guarded(
        [&] { return m_standard ? m_standard->accLocation(left, top, width, height, child) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return Guarded([&] { return m_standard ? m_standard->accNavigate(direction, start, end) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::accHitTest(LONG left, LONG top, VARIANT* child) {
    return Guarded([&] { return m_standard ? m_standard->accHitTest(left, top, child) : CO_E_OBJNOTCONNECTED; });
}

// Forwarded directly within the client's call; nothing is posted here, unlike in
// TAccessibleWindow.
HRESULT TAccessibleField::accDoDefaultAction(VARIANT child) {
    return Guarded([&] { return m_standard ? m_standard->accDoDefaultAction(child) : CO_E_OBJNOTCONNECTED; });
}

// Setting a name does not change what get_accName prefers: for the control itself, a name from the
// form still comes first.
HRESULT TAccessibleField::put_accName(VARIANT child, BSTR name) {
    return Guarded([&] { return m_standard ? m_standard->put_accName(child, name) : CO_E_OBJNOTCONNECTED; });
}

HRESULT TAccessibleField::put_accValue(VARIANT child, BSTR value) {
    return Guarded([&] { return m_standard ? m_standard->put_accValue(child, value) : CO_E_OBJNOTCONNECTED; });
}
