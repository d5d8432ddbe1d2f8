#pragma once
// The Options dialog of a running tinctora.exe: its controls at their designed places, what
// they show on the screen, and clicks on them.
#include <windows.h>

#include <string>

namespace e2e {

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
