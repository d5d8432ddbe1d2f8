#pragma once
// Drives what lies round the picker window: the Options dialog, the keyboard focus of a window of
// the test's own (system hot keys fire only while a Wine window has it), hot keys held by another
// program, and the global atoms that name the program's hot keys.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Driver.h"

namespace e2e {

// A small window of the test's own that takes the keyboard focus, the way another program's
// window would, and can hold a system hot key as another program does.
class FocusWindow {
public:
    explicit FocusWindow(POINT at = POINT{20, 940});
    ~FocusWindow();
    FocusWindow(const FocusWindow&) = delete;
    FocusWindow& operator=(const FocusWindow&) = delete;

    HWND Handle() const { return m_window; }
    // Brings the window to the front with the keyboard focus; false if it did not get there.
    bool TakeFocus();
    // Registers a shortcut word for this window; false when the system refuses it.
    bool HoldHotKey(std::uint16_t shortCut);
    // WM_HOTKEY messages received so far.
    int HotKeysReceived() const { return m_hotKeys; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    std::vector<int> m_heldIds;
    int m_hotKeys = 0;
};

// A left click whose press and release carry the point themselves. Under load Wine may still
// move the pointer back to where an earlier move put it, after the move to this point and before
// the press; a press that only follows a move can then land on the previous target.
void ClickAt(POINT screenPoint);

// Presses the key of a shortcut word (bits 0 to 12) with its Shift, Ctrl and Alt, each of them
// down before the key goes down. With `seen`, the modifiers are held until it holds (the program
// has acted on the key); the result says whether it did within the deadline.
bool PressShortCut(std::uint16_t shortCut, const std::function<bool()>& seen = {});

// The names "tcrHotKey0" ... "tcrHotKey<last>" that are in the global atom table.
std::vector<std::string> HotKeyAtomsPresent(int last = 20);
// Deletes such atoms left behind by a program that was ended by force in an earlier test.
void DeleteHotKeyAtoms(int last = 20);
// Whether the test itself can register the shortcut word as a system hot key (it is released again).
bool HotKeyIsFree(std::uint16_t shortCut);

// Waits until the program's thread is back in its message loop, done with what it was handling
// (a message sent to its window is answered only there).
bool ReturnedToMessageLoop(HWND window);
// Waits until the clipboard has changed since `sequence` (GetClipboardSequenceNumber) and holds
// `expected`. The clipboard is opened only after the change, never while the program may be
// about to open it.
bool WaitForClipboard(DWORD sequence, const std::string& expected);
// The same, without waiting.
bool ClipboardChangedTo(DWORD sequence, const std::string& expected);

// The visible top-level windows of a process.
std::vector<HWND> TopLevelWindows(DWORD processId);
// Whether a process shows a message box (a top-level window of the dialog class).
bool ShowsMessageBox(DWORD processId);
// The window that has the keyboard focus in the thread that owns `window`.
HWND FocusOf(HWND window);
std::wstring ClassOf(HWND window);

// The Options dialog, found by its title.
class OptionsDialog {
public:
    explicit OptionsDialog(HWND window) : m_window(window) {}

    HWND Window() const { return m_window; }
    bool Open() const { return IsWindow(m_window) && IsWindowVisible(m_window); }

    // Screen point of a point designed in the client panel, which starts at (1, 21) of the window.
    POINT PanelPoint(POINT designed) const;
    // Screen point of a point of the window (the title bar starts at (1, 1)).
    POINT WindowPoint(POINT point) const;
    // The innermost child window under a designed point of the client panel.
    HWND ChildAt(POINT designed) const;

    HWND AutoCopyCheck() const;
    HWND AutoCopyGroup() const;
    HWND ShortCutGroup() const;
    HWND CustomFormatRadio() const;
    HWND LastFormatRadio() const;
    HWND TemplateEdit() const;
    HWND StartStopKey() const;
    HWND CopyKey() const;

    // What the controls show: the tick of the check box and the dot of a radio button are read
    // from the screen.
    bool Ticked() const;
    bool Selected(HWND radio) const;
    // The hot-key control's value as HKM_GETHOTKEY gives it: key in the low byte, flags above.
    WORD HotKeyValue(HWND hotKeyControl) const;
    std::string TemplateText() const;

    void ClickCheckBox() const;
    void ClickRadio(HWND radio) const;
    void ClickOK() const;
    void ClickCancel() const;
    void ClickCloseImage() const;
    // Clicks into a hot-key control and waits until it has the focus.
    bool FocusControl(HWND control) const;

private:
    bool MarkShown(HWND control) const;

    HWND m_window;
};

// Designed places in the dialog's client panel.
namespace options_layout {
constexpr POINT kCheckBox{32 + 6, 20 + 8};       // centre of the check box's box
constexpr POINT kAutoCopyGroup{32 + 4, 41 + 4};  // inside the group's frame, under no child
constexpr POINT kShortCutGroup{32 + 4, 187 + 4};
constexpr POINT kCustomFormatRadio{32 + 24 + 6, 41 + 21 + 8};  // centre of the circle
constexpr POINT kLastFormatRadio{32 + 24 + 6, 41 + 93 + 8};
constexpr POINT kTemplateEdit{32 + 41 + 1 + 122, 41 + 41 + 1 + 8};
constexpr POINT kStartStopKey{32 + 192 + 1 + 44, 187 + 24 + 1 + 8};  // centre of the visible part
constexpr POINT kCopyKey{32 + 192 + 1 + 44, 187 + 54 + 1 + 8};
constexpr POINT kOK{77 + 48, 292 + 12};
constexpr POINT kCancel{219 + 48, 292 + 12};
constexpr POINT kCloseImage{1 + 368 + 9, 1 + 9};  // in window coordinates
}  // namespace options_layout

}  // namespace e2e
