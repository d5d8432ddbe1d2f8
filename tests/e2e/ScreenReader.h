#pragma once
// Reads a program the way a screen reader does, from another process: MSAA objects through
// oleacc (names, roles, states, values, default actions, hit tests) and the WinEvents the
// program raises, received out of context.
#include <windows.h>
#include <oleacc.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Driver.h"
#include "support/ComOwner.h"

namespace e2e {

using support::ComApartment;

// One child of an object as a screen reader lists it.
struct AccessibleRow {
    std::string Name;
    LONG Role = 0;
    LONG State = 0;
    std::string Value;
};

// An MSAA object and one of its children (CHILDID_SELF for the object itself).
class AccessibleElement {
public:
    AccessibleElement() = default;
    AccessibleElement(IAccessible* object, LONG child) : m_object(object), m_child(child) {}  // takes the reference
    AccessibleElement(AccessibleElement&& other) noexcept;
    AccessibleElement& operator=(AccessibleElement&& other) noexcept;
    ~AccessibleElement();
    AccessibleElement(const AccessibleElement&) = delete;
    AccessibleElement& operator=(const AccessibleElement&) = delete;

    // The client object of a window, as AccessibleObjectFromWindow gives it.
    static AccessibleElement FromWindow(HWND window);
    static AccessibleElement FromPoint(POINT screenPoint);

    explicit operator bool() const { return m_object != nullptr; }
    IAccessible* Object() const { return m_object; }
    LONG Child() const { return m_child; }
    // The same object with another child id.
    AccessibleElement Sibling(LONG child) const;

    std::string Name() const;
    std::string Value() const;
    std::string Description() const;
    LONG Role() const;
    LONG State() const;
    std::string DefaultAction() const;
    HRESULT DoDefaultAction() const;
    RECT Location() const;
    // The result of the last call: a zombie object answers with an error.
    HRESULT NameResult() const;

    // The children in order, each as an element of its own (a child window's object, or this
    // object with the child's id).
    std::vector<AccessibleElement> Children() const;
    std::vector<AccessibleRow> ChildRows() const;
    // The first child with this name (and, when given, this role).
    AccessibleElement ChildNamed(const std::string& name, LONG role = 0) const;
    // The child that accHitTest finds at a screen point.
    AccessibleElement HitTest(POINT screenPoint) const;

private:
    VARIANT ChildVariant() const;

    IAccessible* m_object = nullptr;
    LONG m_child = CHILDID_SELF;
};

// The text of MSAA role (ROLE_SYSTEM_*), as readers announce it.
std::string RoleText(LONG role);
// "unavailable pressed focused ..." for the states a test looks at.
std::string StateText(LONG state);

// A WinEvent as a screen reader receives it, with what the object said at that moment.
struct ReceivedEvent {
    DWORD Event;
    HWND Window;
    LONG ObjectId;
    LONG ChildId;
    std::string Name;
    std::string Value;
};

// Receives the WinEvents of one process out of context (SetWinEventHook), while the test waits
// (WaitUntil dispatches the thread's messages, which delivers them).
class EventListener {
public:
    explicit EventListener(DWORD processId);
    ~EventListener();
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    // Waits until an event that `match` accepts has arrived (since the listener began).
    bool WaitFor(const std::function<bool(const ReceivedEvent&)>& match,
                 std::chrono::milliseconds deadline = std::chrono::milliseconds(10000));
    const std::vector<ReceivedEvent>& Events() const { return m_events; }

private:
    static void CALLBACK Callback(HWINEVENTHOOK hook, DWORD event, HWND window, LONG objectId, LONG childId, DWORD,
                                  DWORD);

    HWINEVENTHOOK m_hook = nullptr;
    std::vector<ReceivedEvent> m_events;
};

}  // namespace e2e
