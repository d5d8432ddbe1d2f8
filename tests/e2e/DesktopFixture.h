#pragma once
// Tests of the system hot keys and the dialogs: a started program, a window of the test's own
// to hold the keyboard focus, and helpers to open and close the dialogs.
#include <cstdint>
#include <string>

#include "Fixture.h"
#include "FocusWindow.h"
#include "HotKeys.h"
#include "OptionsDialog.h"
#include "OptionsText.h"

namespace e2e {

class DesktopTest : public TinctoraTest {
protected:
    void SetUp() override {
        // A program ended by force in an earlier test leaves its atoms behind.
        DeleteHotKeyAtoms();
    }

    // Presses a shortcut with the test's own window focused, as from another program; with
    // `seen`, waits until it holds and says whether it did (see PressShortCut).
    bool PressElsewhere(std::uint16_t shortCut, const std::function<bool()>& seen = {}) {
        if (!focus.TakeFocus()) {
            ADD_FAILURE() << "the test's window did not get the focus; in front: \""
                          << WindowText(GetForegroundWindow()) << "\"";
            return false;
        }
        return PressShortCut(shortCut, seen);
    }

    // Puts a known text on the clipboard and returns the clipboard's sequence number after it.
    DWORD MarkClipboard(const std::string& text = "none") {
        EXPECT_TRUE(WaitUntil([&] { return SetClipboardText(text); })) << "the clipboard could not be set";
        return GetClipboardSequenceNumber();
    }

    // Waits until a pick has ended and the picker panel is back in its place in the window.
    bool PickEnded() {
        return WaitUntil([&] { return PickEndedNow(); });
    }
    bool PickEndedNow() const { return !Picking() && PanelInPlace(); }
    bool PanelInPlace() const { return app->ChildAt(Panel(layout::kFields[0].Centre)) != app->Window(); }

    // Clicks a button of the picker panel and waits for the dialog with the given title to be in
    // front with the focus on one of its controls.
    HWND OpenDialog(POINT button, const std::string& title) {
        EXPECT_TRUE(WaitUntil([&] {
            return IsWindowVisible(app->Window()) && IsWindowEnabled(app->Window()) && !Picking() && PanelInPlace();
        })) << "the picker window is not ready for a click";
        Click(Panel(button));
        HWND dialog = app->WaitForWindow(title);
        EXPECT_NE(dialog, nullptr) << "the dialog \"" << title << "\" did not appear";
        if (!dialog) return nullptr;
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog && FocusOf(dialog) != nullptr; }))
            << "the dialog \"" << title << "\" is not in front";
        return dialog;
    }
    OptionsDialog OpenOptions() { return OptionsDialog(OpenDialog(layout::kOption, "Option")); }

    // Waits until a dialog has been destroyed and the program has finished closing it (the hot
    // keys are registered again by then).
    bool DialogClosed(HWND dialog) {
        return WaitUntil([&] { return !IsWindow(dialog); }) && ReturnedToMessageLoop(app->Window());
    }

    std::string StoredOptions() const { return sandbox.ReadFile(L"tcr.ini").value_or("<no file>"); }

    FocusWindow focus;
};

}  // namespace e2e
