/*
 * Asks another process's accessible objects for their properties and records the events it raises.
 * An AccessibleElement owns one COM reference and pairs it with a child id, which ChildVariant
 * passes to the property calls. Strings and numbers come back through TakeText and TakeNumber,
 * which free what the call allocated, so a failed call reads as empty or 0. Events reach the
 * static Callback while the thread dispatches messages; it finds its listener through g_listener
 * and adds to the list that WaitFor searches.
 */
#include "ScreenReader.h"

#include <algorithm>
#include <utility>

namespace e2e {

namespace {
// Takes ownership of the string and frees it, so the caller must not use it afterwards. Null,
// which a failed property call leaves behind, gives an empty string.
std::string TakeText(BSTR text) {
    if (!text) return {};
    std::string narrow = Narrow(std::wstring(text, SysStringLen(text)));
    SysFreeString(text);
    return narrow;
}

LONG TakeNumber(VARIANT& value) {
    // An object may answer with another type, such as a string for a custom role; that counts as
    // 0, and VariantClear frees it.
    LONG number = value.vt == VT_I4 ? value.lVal : 0;
    VariantClear(&value);
    return number;
}

// An element for a child as AccessibleChildren, accHitTest or accNavigate give it.
AccessibleElement ElementOf(const AccessibleElement& parent, VARIANT& child) {
    // A number means a simple child, served by the parent's object under that id; a dispatch
    // pointer means a child with an object of its own. Anything else, such as the empty variant of
    // a hit test that found nothing, leaves the element empty.
    AccessibleElement element;
    if (child.vt == VT_I4) {
        element = parent.Sibling(child.lVal);
    } else if (child.vt == VT_DISPATCH && child.pdispVal) {
        IAccessible* object = nullptr;
        // QueryInterface adds a reference, which the element takes over. The variant's own
        // reference is released separately below.
        if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object)))) {
            element = AccessibleElement(object, CHILDID_SELF);
        }
    }
    VariantClear(&child);
    return element;
}

// The listener that receives the events: a WinEvent callback carries no context of its own.
EventListener* g_listener = nullptr;
}  // namespace

// The source is left without an object, so the reference is released once, by the new owner.
AccessibleElement::AccessibleElement(AccessibleElement&& other) noexcept
    : m_object(std::exchange(other.m_object, nullptr)), m_child(other.m_child) {}

AccessibleElement& AccessibleElement::operator=(AccessibleElement&& other) noexcept {
    // Without this check, moving an element onto itself would release the object it goes on
    // holding.
    if (this != &other) {
        if (m_object) m_object->Release();
        m_object = std::exchange(other.m_object, nullptr);
        m_child = other.m_child;
    }
    return *this;
}

AccessibleElement::~AccessibleElement() {
    if (m_object) m_object->Release();
}

AccessibleElement AccessibleElement::FromWindow(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return {};
    }
    return AccessibleElement(object, CHILDID_SELF);
}

AccessibleElement AccessibleElement::FromPoint(POINT screenPoint) {
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromPoint(screenPoint, &object, &child)) || !object) return {};
    // The id is CHILDID_SELF, which is 0, when the point belongs to the object itself.
    LONG id = TakeNumber(child);
    return AccessibleElement(object, id);
}

AccessibleElement AccessibleElement::Sibling(LONG child) const {
    if (!m_object) return {};
    // Both elements release the object when they are destroyed, so the new one needs a reference
    // of its own.
    m_object->AddRef();
    return AccessibleElement(m_object, child);
}

VARIANT AccessibleElement::ChildVariant() const {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = m_child;
    return child;
}

std::string AccessibleElement::Name() const {
    BSTR text = nullptr;
    if (m_object) m_object->get_accName(ChildVariant(), &text);
    return TakeText(text);
}

// Lets a test tell a failed call from an empty name, which look the same through Name(). The text
// is fetched only to be freed.
HRESULT AccessibleElement::NameResult() const {
    BSTR text = nullptr;
    HRESULT result = m_object ? m_object->get_accName(ChildVariant(), &text) : E_POINTER;
    TakeText(text);
    return result;
}

std::string AccessibleElement::Value() const {
    BSTR text = nullptr;
    if (m_object) m_object->get_accValue(ChildVariant(), &text);
    return TakeText(text);
}

std::string AccessibleElement::Description() const {
    BSTR text = nullptr;
    if (m_object) m_object->get_accDescription(ChildVariant(), &text);
    return TakeText(text);
}

std::string AccessibleElement::DefaultAction() const {
    BSTR text = nullptr;
    if (m_object) m_object->get_accDefaultAction(ChildVariant(), &text);
    return TakeText(text);
}

LONG AccessibleElement::Role() const {
    VARIANT role;
    VariantInit(&role);
    if (m_object) m_object->get_accRole(ChildVariant(), &role);
    return TakeNumber(role);
}

LONG AccessibleElement::State() const {
    VARIANT state;
    VariantInit(&state);
    if (m_object) m_object->get_accState(ChildVariant(), &state);
    return TakeNumber(state);
}

HRESULT AccessibleElement::DoDefaultAction() const {
    return m_object ? m_object->accDoDefaultAction(ChildVariant()) : E_POINTER;
}

RECT AccessibleElement::Location() const {
    LONG left = 0, top = 0, width = 0, height = 0;
    if (m_object) m_object->accLocation(&left, &top, &width, &height, ChildVariant());
    // accLocation gives a width and a height, not a corner: left 10 and width 30 make right 40. An
    // empty element gives an all-zero rectangle.
    return RECT{left, top, left + width, top + height};
}

std::vector<AccessibleElement> AccessibleElement::Children() const {
    std::vector<AccessibleElement> children;
    LONG count = 0;
    // A simple child has no children of its own; without the check on m_child, it would list those
    // of the object it belongs to.
    if (!m_object || m_child != CHILDID_SELF || FAILED(m_object->get_accChildCount(&count)) || count <= 0) {
        return children;
    }
    std::vector<VARIANT> found(static_cast<size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(m_object, 0, count, found.data(), &obtained))) return children;
    // Fewer children may be obtained than were counted, so only the filled entries are read.
    // ElementOf clears each variant as it goes.
    for (LONG i = 0; i < obtained; ++i) children.push_back(ElementOf(*this, found[static_cast<size_t>(i)]));
    return children;
}

std::vector<AccessibleRow> AccessibleElement::ChildRows() const {
    std::vector<AccessibleRow> rows;
    for (const AccessibleElement& child : Children()) {
        rows.push_back(AccessibleRow{child.Name(), child.Role(), child.State(), child.Value()});
    }
    return rows;
}

AccessibleElement AccessibleElement::ChildNamed(const std::string& name, LONG role) const {
    for (AccessibleElement& child : Children()) {
        // Elements cannot be copied, so the match is moved out of the temporary list; the others
        // are released with it. Role 0 accepts any role.
        if (child.Name() == name && (role == 0 || child.Role() == role)) return std::move(child);
    }
    return {};
}

AccessibleElement AccessibleElement::HitTest(POINT screenPoint) const {
    VARIANT child;
    VariantInit(&child);
    if (!m_object || FAILED(m_object->accHitTest(screenPoint.x, screenPoint.y, &child))) return {};
    return ElementOf(*this, child);
}

std::string RoleText(LONG role) {
    // The buffer starts zeroed, so a role without a text gives an empty string.
    char text[80] = {};
    GetRoleTextA(static_cast<DWORD>(role), text, sizeof text);
    return text;
}

std::string StateText(LONG state) {
    struct Flag {
        LONG Bit;
        const char* Text;
    };
    static const Flag kFlags[] = {
        {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_PRESSED, "pressed"},
        {STATE_SYSTEM_CHECKED, "checked"},         {STATE_SYSTEM_FOCUSED, "focused"},
        {STATE_SYSTEM_READONLY, "read-only"},      {STATE_SYSTEM_INVISIBLE, "invisible"},
        {STATE_SYSTEM_FOCUSABLE, "focusable"},
    };
    std::string text;
    for (const Flag& flag : kFlags) {
        // Words follow the order of the table, not of the bits: focused (4) and pressed (8)
        // together give "pressed focused". States missing from the table are left out.
        if (state & flag.Bit) text += (text.empty() ? "" : " ") + std::string(flag.Text);
    }
    return text;
}

EventListener::EventListener(DWORD processId) {
    // Set before the hook, so that the first event finds its listener. There is one such pointer,
    // so only one listener can receive events at a time.
    g_listener = this;
    // The range takes in the events numbered between these two as well, such as focus, state and
    // name changes. Thread id 0 covers all threads of the process.
    m_hook = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_VALUECHANGE, nullptr, Callback, processId, 0,
                             WINEVENT_OUTOFCONTEXT);
}

EventListener::~EventListener() {
    // The hook goes first, so no new events are raised for a listener that is being destroyed.
    if (m_hook) UnhookWinEvent(m_hook);
    g_listener = nullptr;
}

void CALLBACK EventListener::Callback(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD,
                                      DWORD) {
    if (!g_listener) return;
    ReceivedEvent received{event, window, objectId, childId, {}, {}};
    // As a reader does: the object is asked at once, while the event is news.
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    // The object may be gone by the time the event arrives. The event is still recorded then, with
    // an empty name and value.
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(objectId), static_cast<DWORD>(childId), &object,
                                            &child)) &&
        object) {
        // The element takes over the reference and releases it at the end of this block.
        AccessibleElement element(object, child.vt == VT_I4 ? child.lVal : CHILDID_SELF);
        received.Name = element.Name();
        received.Value = element.Value();
    }
    VariantClear(&child);
    g_listener->m_events.push_back(received);
}

bool EventListener::WaitFor(const std::function<bool(const ReceivedEvent&)>& match,
                            std::chrono::milliseconds deadline) {
    // Each check searches the whole list from the start, so an event that arrived before the call
    // is accepted at once. An earlier match therefore also satisfies a later wait for the same
    // thing.
    return WaitUntil([&] { return std::any_of(m_events.begin(), m_events.end(), match); }, deadline);
}

}  // namespace e2e
