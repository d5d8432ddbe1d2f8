// The smallest program that shows a window: the baseline for the start-up benchmark. Built a
// second time as minimal_window_dlls, which first loads the system DLLs that tinctora.exe loads
// before its window shows, so the two floors tell the loader's share from the program's own.
#include <windows.h>

#ifdef LOAD_PROGRAM_DLLS
#include "StartupDlls.h"
#endif

namespace {
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
#ifdef LOAD_PROGRAM_DLLS
    for (const wchar_t* name : kStartupDlls) LoadLibraryW(name);
#endif
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"MinimalWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"MinimalWindow", L"Minimal", WS_POPUP | WS_BORDER, 842, 128, 128, 493, nullptr,
                                nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
