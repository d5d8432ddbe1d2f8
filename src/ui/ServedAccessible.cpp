/*
 * Reference counting for the served accessibility objects, and the conversions their methods share
 * for child ids and texts.
 */
#include "ui/ServedAccessible.h"

#include "ui/OleAccess.h"
#include "ui/WideText.h"

ULONG TServedAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG TServedAccessible::Release() {
    LONG left = InterlockedDecrement(&m_references);
    // The count starts at 1 for the creator, so `this` goes with the last release; `left` is a
    // local because the member is gone by then.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT ChildIdOf(const VARIANT& child, LONG& id) {
    if (child.vt == VT_EMPTY) {
        id = CHILDID_SELF;
        return S_OK;
    }
    if (child.vt != VT_I4) return E_INVALIDARG;
    id = child.lVal;
    return S_OK;
}

HRESULT ReturnText(const std::string& text, BSTR* result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    // S_FALSE passes SUCCEEDED, so the caller must expect a null string with it.
    if (text.empty()) return S_FALSE;
    const TOleAccess* ole = OleAccess();
    if (!ole) return E_FAIL;
    std::wstring wide = WideText(text);
    *result = ole->SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *result ? S_OK : E_OUTOFMEMORY;
}

VARIANT SelfChild() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}
