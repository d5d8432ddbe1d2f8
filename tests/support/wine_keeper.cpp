// Keeps one idle Wine process alive during a test run, so Wine's desktop process is not ended
// and started again between tests. Ends when its hidden window is closed or it is killed.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"TinctoraTestKeeper";
    RegisterClassW(&windowClass);
    CreateWindowW(L"TinctoraTestKeeper", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
