#pragma once
// Drives tinctora.exe from outside, the way a person does: starts it in a fresh folder, finds
// its window, reads texts, pixels and the clipboard, moves and clicks the real pointer.
#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace e2e {

using namespace std::chrono_literals;

// Polls `condition` until it holds or the deadline passes. The default deadline is long enough
// for a machine busy with other work; a condition that holds returns at once.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 10000ms);

// A fresh temporary folder holding tinctora.exe and its data files, in the temporary folder or
// in the given one.
class Sandbox {
public:
    explicit Sandbox(const std::wstring& parent = L"");
    // A fresh temporary folder whose name starts with `prefix`, holding a copy of `source` and
    // everything in it.
    Sandbox(const std::wstring& prefix, const std::wstring& source);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::wstring& Folder() const { return m_folder; }
    std::wstring PathOf(const std::wstring& name) const { return m_folder + L"\\" + name; }
    void WriteFile(const std::wstring& name, const std::string& bytes) const;
    std::optional<std::string> ReadFile(const std::wstring& name) const;
    void RemoveFile(const std::wstring& name) const;
    // A folder in place of a file, as a hostile or damaged installation may have.
    void MakeFolder(const std::wstring& name) const;
    // What went wrong while the folder was made, or empty.
    const std::string& Problem() const { return m_problem; }

private:
    std::wstring m_folder;
    std::string m_problem;
};

// The folder of the test program, where the build puts tinctora.exe and its data files.
std::wstring ProgramDirectory();

// One running tinctora.exe.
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

// Real input.
void MovePointer(POINT screenPoint);
void MouseButton(bool left, bool down);
// A press or release that carries its point, so it cannot land where an earlier move left the pointer.
void MouseButtonAt(POINT screenPoint, bool left, bool down);
void Click(POINT screenPoint, bool left = true);
void DoubleClick(POINT screenPoint);
void KeyPress(WORD virtualKey, bool ctrl = false, bool shift = false, bool alt = false);

// Screen and clipboard.
COLORREF ScreenPixel(POINT screenPoint);
std::optional<std::string> ClipboardText();
bool SetClipboardText(const std::string& text);

std::string WindowText(HWND window);
// A visible top-level window of a process that `match` accepts.
HWND FindProcessWindow(DWORD processId, const std::function<bool(HWND)>& match);
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

}  // namespace e2e
