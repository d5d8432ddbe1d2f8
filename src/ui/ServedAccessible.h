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

    // The reference count; the object goes with the last reference.
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

protected:
    TServedAccessible() { ++s_alive; }
    virtual ~TServedAccessible() { --s_alive; }

private:
    LONG m_references = 1;
    static inline long s_alive = 0;
};

// The IDispatch and IAccessible methods, declared once here for every object served; each
// object defines them all.
#define TCR_ACCESSIBLE_METHODS                                                                                       \
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;                                                \
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;                       \
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)       \
        override;                                                                                                    \
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,         \
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;           \
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;                                            \
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;                                               \
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;                              \
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;                                       \
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;                                     \
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;                         \
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;                                    \
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;                                  \
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;                                       \
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;                     \
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;                       \
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;                                                 \
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;                                          \
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;                            \
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;                                         \
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override; \
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;                     \
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override;                              \
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;                                            \
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;                                        \
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

// Answers an IAccessible call by running `body`: an exception that escapes it (a form's name or
// value, a failed allocation) becomes E_FAIL, as none may cross into the client that called, a
// screen reader or the system's own code. Every method that runs any code answers through it;
// one that only returns a constant needs none.
template <typename Body>
HRESULT Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return E_FAIL;
    }
}

// The object served for one of our windows (made at the first request), with a reference for the
// caller; empty when the window has none.
ComPtr<IAccessible> ServedObjectOf(TWinControl& control);

// The child id a client passed: VT_I4, or VT_EMPTY for the object itself.
HRESULT ChildIdOf(const VARIANT& child, LONG& id);
// An 8-bit program text as a BSTR for the client; S_FALSE and no string when it is empty.
HRESULT ReturnText(const std::string& text, BSTR* result);
// VT_I4 for the object itself.
VARIANT SelfChild();
