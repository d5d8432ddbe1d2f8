// The object's place in the tree: its parent, its children, the focused one, navigation between
// them and the child under a point.
#include "ui/AccessibleTree.h"
#include "ui/AccessibleWindow.h"
#include "ui/Form.h"
#include "ui/OleAccess.h"

namespace {
// S_FALSE is a success code, so FAILED does not catch it: a client learns that there is no child
// from VT_EMPTY.
HRESULT NoChild(VARIANT* result) {
    result->vt = VT_EMPTY;
    return S_FALSE;
}

// Takes over the caller's reference and drops it on return; QueryInterface has by then added the
// one that the client receives and must release. An empty pointer becomes E_FAIL with `result`
// unwritten, so callers set it to null first.
HRESULT Dispatch(ComPtr<IAccessible> object, IDispatch** result) {
    if (!object) return E_FAIL;
    return object->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(result));
}
}  // namespace

// Turns an id into what the client receives, for focus, navigation and hit testing alike. An id
// for which At has no control is not an error here but the "no child" answer, which accNavigate
// relies on at the ends of the list.
HRESULT TAccessibleWindow::ChildVariant(const TAccessibleChildren& children, LONG id, VARIANT* result) {
    TControl* control = children.At(id);
    if (!control) return NoChild(result);
    if (!control->IsWindowed()) {
        result->vt = VT_I4;
        result->lVal = id;
        return S_OK;
    }
    result->vt = VT_DISPATCH;
    result->pdispVal = nullptr;
    // The cast holds because windowless controls have returned above.
    HRESULT outcome = Dispatch(ServedObjectOf(static_cast<TWinControl&>(*control)), &result->pdispVal);
    // A failure must not leave VT_DISPATCH over a null pointer, which a client could take for an
    // object.
    if (FAILED(outcome)) result->vt = VT_EMPTY;
    return outcome;
}

HRESULT TAccessibleWindow::get_accParent(IDispatch** parent) {
    return Guarded([&] {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        TWinControl* window = Window();
        if (!window) return CO_E_OBJNOTCONNECTED;
        // A form's parent is the system's object of its window (frame and all); a control's is its form.
        if (dynamic_cast<TForm*>(window)) {
            return OleAccess()->AccessibleObjectFromWindow(m_window, static_cast<DWORD>(OBJID_WINDOW),
                                                           __uuidof(IDispatch), reinterpret_cast<void**>(parent));
        }
        TForm* form = window->ParentForm();
        // A control without a form answers S_FALSE, with the parent still null from above.
        return form ? Dispatch(ServedObjectOf(*form), parent) : S_FALSE;
    });
}

HRESULT TAccessibleWindow::get_accChildCount(LONG* count) {
    return Guarded([&] {
        if (!count) return E_POINTER;
        // The window is looked up before anything is listed; once Disconnect has cleared the
        // handle, the client gets CO_E_OBJNOTCONNECTED and `count` stays unwritten.
        TWinControl* window = Window();
        if (!window) return CO_E_OBJNOTCONNECTED;
        *count = AccessibleChildrenOf(*window).Count();
        return S_OK;
    });
}

HRESULT TAccessibleWindow::get_accChild(VARIANT child, IDispatch** object) {
    return Guarded([&] {
        if (!object) return E_POINTER;
        *object = nullptr;
        TWinControl* window = Window();
        if (!window) return CO_E_OBJNOTCONNECTED;
        LONG id = 0;
        if (HRESULT result = ChildIdOf(child, id); FAILED(result)) return result;
        // The list is built anew at each call, so an id is good only while the window's children
        // stay the same. Unlike navigation, an id without a control is an error here.
        TControl* control = AccessibleChildrenOf(*window).At(id);
        if (!control) return E_INVALIDARG;
        // A windowless control is a simple element of this object, with no object of its own.
        if (!control->IsWindowed()) return S_FALSE;
        return Dispatch(ServedObjectOf(static_cast<TWinControl&>(*control)), object);
    });
}

HRESULT TAccessibleWindow::get_accFocus(VARIANT* child) {
    return Guarded([&] {
        if (!child) return E_POINTER;
        child->vt = VT_EMPTY;
        TWinControl* window = Window();
        if (!window) return CO_E_OBJNOTCONNECTED;
        // GetFocus sees only the calling thread's focus; with the focus in another program it
        // gives null, which ends below as S_FALSE with VT_EMPTY.
        HWND focus = GetFocus();
        if (focus == m_window) {
            child->vt = VT_I4;
            child->lVal = CHILDID_SELF;
            return S_OK;
        }
        if (!focus || !IsChild(m_window, focus)) return S_FALSE;
        // The focus may lie inside a listed window, as in a combo box's edit.
        TAccessibleChildren children = AccessibleChildrenOf(*window);
        // Climbs from the focused window until a listed one is met. For a combo box's edit that is
        // not listed, the id is 0, the next step reaches the combo box, and its object is
        // returned. A window that is no toolkit control also counts as 0 and is passed over.
        for (HWND inside = focus; inside && inside != m_window; inside = GetParent(inside)) {
            TWinControl* control = TWinControl::FromHandle(inside);
            if (LONG id = control ? children.IdOf(*control) : 0) return ChildVariant(children, id, child);
        }
        return S_FALSE;
    });
}

HRESULT TAccessibleWindow::get_accSelection(VARIANT* children) {
    return Guarded([&] {
        if (!children) return E_POINTER;
        children->vt = VT_EMPTY;
        // No selection is ever reported, but a client can still tell a live window from one that
        // has gone.
        return Window() ? S_FALSE : CO_E_OBJNOTCONNECTED;
    });
}

HRESULT TAccessibleWindow::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return Guarded([&] {
        if (!end) return E_POINTER;
        end->vt = VT_EMPTY;
        TWinControl* window = Window();
        if (!window) return CO_E_OBJNOTCONNECTED;
        LONG from = 0;
        if (HRESULT result = ChildIdOf(start, from); FAILED(result)) return result;
        TAccessibleChildren children = AccessibleChildrenOf(*window);
        // Count itself is a valid start, since ids run from 1 to Count.
        if (from < 0 || from > children.Count()) return E_INVALIDARG;
        // Stays 0 for a direction not handled here, such as a sibling of the window itself. With
        // three children, NAVDIR_NEXT from 3 gives 4 and NAVDIR_PREVIOUS from 1 gives 0; neither
        // is a child's id, so both are left to ChildVariant to answer.
        LONG to = 0;
        if (from == CHILDID_SELF) {
            if (direction == NAVDIR_FIRSTCHILD) to = 1;
            if (direction == NAVDIR_LASTCHILD) to = children.Count();
        } else {
            if (direction == NAVDIR_NEXT) to = from + 1;
            if (direction == NAVDIR_PREVIOUS) to = from - 1;
        }
        return ChildVariant(children, to, end);
    });
}

HRESULT TAccessibleWindow::accHitTest(LONG left, LONG top, VARIANT* child) {
    return Guarded([&] {
        if (!child) return E_POINTER;
        child->vt = VT_EMPTY;
        TWinControl* window = Window();
        if (!window) return CO_E_OBJNOTCONNECTED;
        POINT point{left, top};
        // Zeroed so that a failed GetWindowRect leaves an empty rectangle, which contains no
        // point.
        RECT area{};
        GetWindowRect(m_window, &area);
        // Both are in screen coordinates. PtInRect leaves out the right and bottom edges: for a
        // window from 100 to 300 across, 299 is inside and 300 is not.
        if (!PtInRect(&area, point)) return NoChild(child);
        TAccessibleChildren children = AccessibleChildrenOf(*window);
        TControl* hit = children.Count() ? AccessibleChildAt(*window, children, point) : nullptr;
        // Inside the window but over no child, the window itself is the answer.
        if (!hit) {
            child->vt = VT_I4;
            child->lVal = CHILDID_SELF;
            return S_OK;
        }
        return ChildVariant(children, children.IdOf(*hit), child);
    });
}
