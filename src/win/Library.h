#pragma once
// A system DLL loaded when a feature first needs it, rather than imported and loaded at every
// start, and its functions found by name.
#include <windows.h>

#include "win/Handles.h"

struct FreeLibraryModule {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
// A DLL from LoadLibrary, freed.
using LibraryModule = OwnedHandle<HMODULE, FreeLibraryModule>;

// Loads a DLL from the system folder only: a file of the same name beside the program, or in
// the folder it was started from, is never loaded in its place.
inline LibraryModule LoadSystemLibrary(const wchar_t* name) {
    return LibraryModule(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

// Sets `function` to the module's export `name`, typed as `function` is; false, and null, when
// there is no module or it lacks the export.
template <typename Function>
bool Resolve(HMODULE module, const char* name, Function& function) {
    function = module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
    return function != nullptr;
}
