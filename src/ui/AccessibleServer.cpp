/*
 * Keeps one accessible object per window and hands it to clients that ask through WM_GETOBJECT. A
 * request is checked for the client object, the object is found or made in the shared map, and
 * Answer turns it into the message result. ForgetAccessibleObject must run as the window goes,
 * because the map is keyed by handle and a reused handle would otherwise find the old object.
 */
#include "ui/AccessibleServer.h"

#include <functional>
#include <unordered_map>

#include "ui/AccessibleField.h"
#include "ui/AccessibleTree.h"
#include "ui/AccessibleWindow.h"
#include "ui/OleAccess.h"
#include "ui/WinControl.h"

namespace {
// The object served for each window, holding one reference until the window goes: a client
// that asks twice gets the same object.
std::unordered_map<HWND, TServedAccessible*>& Served() {
    static std::unordered_map<HWND, TServedAccessible*> served;
    return served;
}

// `make` runs only for a window without an entry, so a later call with another `namedBy` still
// gets the first object. A failed `make` stores nothing, and the next request tries again.
ComPtr<IAccessible> ServedObject(HWND window, const std::function<TServedAccessible*()>& make) {
    auto found = Served().find(window);
    TServedAccessible* object = found != Served().end() ? found->second : nullptr;
    if (!object) {
        object = make();
        if (!object) return nullptr;
        Served()[window] = object;
    }
    // This reference belongs to the returned pointer; the map keeps its own.
    object->AddRef();
    return ComPtr<IAccessible>(object);
}

TServedAccessible* MakeField(HWND window, HWND namedBy) {
    IAccessible* standard = nullptr;
    if (FAILED(OleAccess()->CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&standard))) ||
        !standard) {
        return nullptr;
    }
    return new TAccessibleField(ComPtr<IAccessible>(standard), window, namedBy);
}

LRESULT Answer(const ComPtr<IAccessible>& object, WPARAM wParam) {
    if (!object) return 0;
    return OleAccess()->LresultFromObject(__uuidof(IAccessible), wParam, object.get());
}

// Wine sends WM_GETOBJECT with a wParam of 0xFFFFFFFF and the object id in the low 32 bits.
bool AsksForClient(LPARAM lParam) { return static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT; }
}  // namespace

ComPtr<IAccessible> ServedObjectOf(TWinControl& control) {
    TAccessibleRole role = control.AccessibleRole();
    if (role == TAccessibleRole::None || !control.HandleAllocated() || !OleAccess()) return nullptr;
    HWND window = control.Handle();
    return ServedObject(window, [&]() -> TServedAccessible* {
        if (role == TAccessibleRole::SystemControl) return MakeField(window, window);
        return new TAccessibleWindow(window);
    });
}

LRESULT AnswerAccessibleRequest(TWinControl& control, WPARAM wParam, LPARAM lParam) {
    if (!AsksForClient(lParam)) return 0;
    return Answer(ServedObjectOf(control), wParam);
}

LRESULT AnswerFieldRequest(HWND window, HWND namedBy, WPARAM wParam, LPARAM lParam) {
    if (!AsksForClient(lParam) || !OleAccess()) return 0;
    return Answer(ServedObject(window, [&] { return MakeField(window, namedBy); }), wParam);
}

void ForgetAccessibleObject(HWND window) {
    auto found = Served().find(window);
    if (found == Served().end()) return;
    TServedAccessible* object = found->second;
    // Erased first, so that a request arriving during the calls below cannot be given this object.
    // The map's reference keeps it alive until the final Release. OleAccess() needs no test:
    // entries are made only after it was found.
    Served().erase(found);
    object->Disconnect();
    OleAccess()->CoDisconnectObject(object, 0);
    object->Release();
}

void RunAccessibleAction(TWinControl& window, LONG childId) {
    // The child list is built anew, so the id is resolved against the controls as they are now,
    // and an id past the end gives nullptr. A windowed child is refused below.
    TControl* target = childId == CHILDID_SELF ? &window : AccessibleChildrenOf(window).At(childId);
    // The control may have changed since the client asked: it acts only as a click on it would.
    if (!target || (target != &window && target->IsWindowed())) return;
    if (!target->AccessibleAction() ||
        (target->AccessibleState() & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE))) {
        return;
    }
    target->DoAccessibleAction();
}
