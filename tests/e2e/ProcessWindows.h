#pragma once
// Finding and reading the windows of another process: its top-level windows, their texts and
// classes, the child under a point, its keyboard focus, and whether its thread is back in its
// message loop.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

std::string WindowText(HWND window);
std::wstring ClassOf(HWND window);
// A visible top-level window of a process that `match` accepts.
HWND FindProcessWindow(DWORD processId, const std::function<bool(HWND)>& match);
// The visible top-level windows of a process, or of every process with kAnyProcess.
constexpr DWORD kAnyProcess = 0;
std::vector<HWND> TopLevelWindows(DWORD processId);
// Whether a process shows a message box (a top-level window of the dialog class).
bool ShowsMessageBox(DWORD processId);
// The innermost visible child window of `window` under a screen point (`window` itself when
// no child lies there).
HWND InnermostChildAt(HWND window, POINT screenPoint);
// The window that has the keyboard focus in the thread that owns `window`.
HWND FocusOf(HWND window);
// Waits until the program's thread is back in its message loop, done with what it was handling
// (a message sent to its window is answered only there).
bool ReturnedToMessageLoop(HWND window);

}  // namespace e2e
