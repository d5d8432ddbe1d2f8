#pragma once
// What the MSAA objects the toolkit serves have in common.
#include <windows.h>
#include <oleacc.h>

#include <string>

#include "ui/ComPtr.h"

class TWinControl;

// An object served for one window. When the window goes it is cut off: COM drops the references
// other processes hold, and whoever still holds it gets CO_E_OBJNOTCONNECTED from every call.
class TServedAccessible : public IAccessible {
public:
    virtual void Disconnect() = 0;
    // Objects alive now, served or still held by a client: what a leak of references would raise.
    static long Alive() { return s_alive; }

protected:
    TServedAccessible() { ++s_alive; }
    ~TServedAccessible() { --s_alive; }

private:
    static inline long s_alive = 0;
};

// The object served for one of our windows (made at the first request), with a reference for the
// caller; empty when the window has none.
ComPtr<IAccessible> ServedObjectOf(TWinControl& control);

// The child id a client passed: VT_I4, or VT_EMPTY for the object itself.
HRESULT ChildIdOf(const VARIANT& child, LONG& id);
// An 8-bit program text as a BSTR for the client; S_FALSE and no string when it is empty.
HRESULT ReturnText(const std::string& text, BSTR* result);
// VT_I4 for the object itself.
VARIANT SelfChild();
