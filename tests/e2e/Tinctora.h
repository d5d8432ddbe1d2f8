#pragma once
// One running tinctora.exe, started in a sandbox folder: its process, its picker window and the
// dialogs and message boxes it shows.
#include <windows.h>

#include <chrono>
#include <string>

#include "Sandbox.h"
#include "Wait.h"

namespace e2e {

class Tinctora {
public:
    explicit Tinctora(const Sandbox& sandbox);
    ~Tinctora();  // ends the process if it still runs
    Tinctora(const Tinctora&) = delete;
    Tinctora& operator=(const Tinctora&) = delete;

    // Starts the program and waits until its picker window is visible. False on timeout.
    bool Start();
    // The two halves of Start, for a start that shows a message first.
    bool StartProcess();
    bool WaitForMainWindow(std::chrono::milliseconds deadline = 30000ms);
    // The system's error code when the process could not be created, or 0.
    DWORD StartError() const { return m_startError; }
    HWND Window() const { return m_window; }
    DWORD ProcessId() const { return m_processId; }
    bool Running() const;
    // Waits for the process to end; true if it did before the deadline.
    bool WaitForExit(std::chrono::milliseconds deadline = 10000ms);
    // Asks the window to close (WM_CLOSE) and waits for the process to end.
    bool Close();

    RECT WindowRect() const;
    // Screen point of a point of the picker panel (the window's client area in normal state).
    POINT ClientToScreenPoint(int x, int y) const;
    // Screen point of a point designed in the client panel (the window's grey area below the
    // title bar); the panel starts at (1, 21) of the window.
    POINT PanelPoint(int x, int y) const { return ClientToScreenPoint(1 + x, 21 + y); }
    // The text of the child window under a point of the client panel.
    std::string TextAt(int panelX, int panelY) const;
    HWND ChildAt(POINT screenPoint) const;
    // Waits, while the window is maximized, until it covers the whole desktop again. Under a
    // window manager Wine may apply the manager's late report of an earlier place of the window
    // after a maximize; the program puts the window back at once, and a look at the panel waits
    // for that rather than read whatever lay at the point for that moment.
    void WaitUntilInPlace() const;

    // A dialog or message box of this process with the given title, once it appears.
    HWND WaitForWindow(const std::string& title, std::chrono::milliseconds deadline = 10000ms) const;
    // The text of a message box's message.
    static std::string MessageBoxText(HWND messageBox);
    // A message box of this process (a dialog titled "Tinctora"), once it appears.
    HWND WaitForMessageBox(std::chrono::milliseconds deadline = 10000ms) const;
    // Presses the message box's OK button and waits until it is gone.
    static bool DismissMessageBox(HWND messageBox);

private:
    const Sandbox& m_sandbox;
    DWORD m_startError = 0;
    PROCESS_INFORMATION m_process{};
    DWORD m_processId = 0;
    HWND m_window = nullptr;
    mutable POINT m_normalOrigin{0, 0};  // the window's client origin when last seen in normal state
};

}  // namespace e2e
