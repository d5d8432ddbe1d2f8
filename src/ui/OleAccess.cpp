#include "ui/OleAccess.h"

#include <optional>

#include "win/Library.h"

namespace {
// The libraries stay loaded for the rest of the run, as imported ones would.
std::optional<TOleAccess> Load() {
    HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
    TOleAccess functions{};
    decltype(&::CoInitializeEx) initialize = nullptr;
    if (!Resolve(oleacc, "LresultFromObject", functions.LresultFromObject) ||
        !Resolve(oleacc, "CreateStdAccessibleObject", functions.CreateStdAccessibleObject) ||
        !Resolve(oleacc, "AccessibleObjectFromWindow", functions.AccessibleObjectFromWindow) ||
        !Resolve(ole32, "CoDisconnectObject", functions.CoDisconnectObject) ||
        !Resolve(ole32, "CoInitializeEx", initialize) ||
        !Resolve(oleaut32, "SysAllocStringLen", functions.SysAllocStringLen) ||
        !Resolve(oleaut32, "SysFreeString", functions.SysFreeString)) {
        return std::nullopt;
    }
    // Objects are handed out through COM's marshalling, which needs the thread's apartment. It
    // lasts as long as the program, like the libraries.
    HRESULT result = initialize(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(result) && result != RPC_E_CHANGED_MODE) return std::nullopt;
    return functions;
}
}  // namespace

const TOleAccess* OleAccess() {
    static const std::optional<TOleAccess> functions = Load();
    return functions ? &*functions : nullptr;
}
