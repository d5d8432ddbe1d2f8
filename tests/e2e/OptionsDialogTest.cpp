// The Options dialog: what it shows, what OK, Cancel and the close image store, the automatic-copy
// controls following the check box, keys changed in it, and the keyboard while it is open.
#include <windows.h>

#include <commctrl.h>

#include <iterator>
#include <vector>

#include "DesktopFixture.h"

namespace e2e {
namespace {

// A hot-key control's value: key in the low byte, its HOTKEYF_ flags in the high byte.
constexpr WORD HotKeyValue(BYTE key, BYTE flags = 0) { return MAKEWORD(key, flags); }

// Automatic copy on with a custom template, F6 and F7, zoom 3, VB copied last.
constexpr char kAutoCopyIni[] = "1\r\n0\r\n117\r\n118\r\n3\r\nVB\r\nRGB($R,$G,$B)\r\n";
// The VB form of the colour the picker shows before any pick, #1074C0, with the bytes in the order
// blue C0, green 74, red 10. The copy key gives this form because kAutoCopyIni names VB as the
// format copied last.
constexpr char kDesignedVb[] = "&H00C07410&";
// What the control reports is not the shortcut word that PressShortCut takes and the file stores.
// The control has Ctrl as 2 in its high byte, so Ctrl+F8 reads 0x0277 here, while the stored word
// for the same keys is 16503, or 0x4077.
constexpr WORD kCtrlF8 = HotKeyValue(VK_F8, HOTKEYF_CONTROL);
constexpr WORD kCtrlF9 = HotKeyValue(VK_F9, HOTKEYF_CONTROL);

using OptionsDialogTest = DesktopTest;

// Each case runs the program once from start to end: the dialog is compared with the options file,
// OK is clicked with nothing changed, and the file is read again after the program has closed.
// Whatever the dialog loses or alters between reading and storing shows up as a difference in the
// file.
TEST_F(OptionsDialogTest, ShowsTheOptionsAndOKStoresExactlyWhatItShows) {
    struct Case {
        const char* Ini;
        bool Ticked;
        bool LastFormat;
        WORD StartStop;
        WORD Copy;
        const char* Template;
        // The whole file expected afterwards, byte for byte. It equals Ini unless reading corrects
        // a value, as the mode 5 that comes back as 1.
        const char* Stored;
    };
    // The stored keys are words with the modifiers in the high bits: 49269 is 32768 + 16384 + 117,
    // Alt, Ctrl and F6, and 8310 is 8192 + 118, Shift and F7. The last case has six lines instead
    // of seven, and storing its empty template must not add a seventh.
    const Case cases[] = {
        {kAutoCopyIni, true, false, HotKeyValue(VK_F6), HotKeyValue(VK_F7), "RGB($R,$G,$B)", kAutoCopyIni},
        // A mode other than 0 and 1 selects the last copied format and is stored as 1; Ctrl+Alt+F6, Shift+F7.
        {"0\r\n5\r\n49269\r\n8310\r\n1\r\n\r\n$HTML;\r\n", false, true,
         HotKeyValue(VK_F6, HOTKEYF_CONTROL | HOTKEYF_ALT), HotKeyValue(VK_F7, HOTKEYF_SHIFT), "$HTML;",
         "0\r\n1\r\n49269\r\n8310\r\n1\r\n\r\n$HTML;\r\n"},
        // No keys at all and an empty template.
        {"1\r\n1\r\n0\r\n0\r\n20\r\nHTML\r\n", true, true, 0, 0, "", "1\r\n1\r\n0\r\n0\r\n20\r\nHTML\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ini);
        Launch(c.Ini);
        OptionsDialog dialog = OpenOptions();
        ASSERT_TRUE(dialog.Open());
        RECT window{};
        GetWindowRect(dialog.Window(), &window);
        EXPECT_EQ(window.left, 382);
        EXPECT_EQ(window.top, 194);
        EXPECT_EQ(window.right - window.left, 391);
        EXPECT_EQ(window.bottom - window.top, 357);

        HWND selected = c.LastFormat ? dialog.LastFormatRadio() : dialog.CustomFormatRadio();
        HWND other = c.LastFormat ? dialog.CustomFormatRadio() : dialog.LastFormatRadio();
        // The marks are read from screen pixels, which may lag behind the opening of the window,
        // so both are polled together before anything else is compared.
        ASSERT_TRUE(WaitUntil([&] { return dialog.Ticked() == c.Ticked && dialog.Selected(selected); }))
            << "ticked " << dialog.Ticked() << ", selected " << dialog.Selected(selected);
        EXPECT_FALSE(dialog.Selected(other));
        EXPECT_EQ(dialog.HotKeyValue(dialog.StartStopKey()), c.StartStop);
        EXPECT_EQ(dialog.HotKeyValue(dialog.CopyKey()), c.Copy);
        EXPECT_EQ(dialog.TemplateText(), c.Template);
        // These four controls follow the check box, so the expected state is the tick itself.
        // IsWindowEnabled gives any nonzero value for true, hence the comparison with FALSE before
        // it meets a bool.
        for (HWND control :
             {dialog.AutoCopyGroup(), dialog.CustomFormatRadio(), dialog.LastFormatRadio(), dialog.TemplateEdit()}) {
            EXPECT_EQ(IsWindowEnabled(control) != FALSE, c.Ticked) << "class " << Narrow(ClassOf(control));
        }

        dialog.ClickOK();
        ASSERT_TRUE(DialogClosed(dialog.Window()));
        ASSERT_TRUE(app->Close());
        // Read after the program has ended, so that whatever it writes while closing is in the
        // file too.
        EXPECT_EQ(StoredOptions(), c.Stored);
    }
}

// Both ways out must behave alike, so each round changes every control, leaves the dialog, and
// then looks for leftovers in three places: the registered keys, a newly opened dialog and the
// stored file.
TEST_F(OptionsDialogTest, CancelAndTheCloseImageStoreNothingAndTheOldKeysGoOnWorking) {
    for (bool closeImage : {false, true}) {
        SCOPED_TRACE(closeImage ? "close image" : "Cancel");
        Launch(kAutoCopyIni);
        OptionsDialog dialog = OpenOptions();
        ASSERT_TRUE(dialog.Open());
        // Change every control.
        dialog.ClickRadio(dialog.LastFormatRadio());
        ASSERT_TRUE(WaitUntil([&] { return dialog.Selected(dialog.LastFormatRadio()); }));
        ASSERT_TRUE(dialog.FocusControl(dialog.TemplateEdit()));
        // The click that gave the edit its focus put the caret near the middle of the control. End
        // moves it behind the text, so that the letter is appended; typed without Shift, it
        // arrives as a small x.
        KeyPress(VK_END);
        KeyPress('X');
        ASSERT_TRUE(WaitUntil([&] { return dialog.TemplateText() == "RGB($R,$G,$B)x"; })) << dialog.TemplateText();
        ASSERT_TRUE(dialog.FocusControl(dialog.StartStopKey()));
        // The modifiers stay down until the control shows the new value. Released earlier, Ctrl
        // could be up before the control has looked at it, and the value would be a plain F8.
        ASSERT_TRUE(PressShortCut(kCtrl | VK_F8, [&] { return dialog.HotKeyValue(dialog.StartStopKey()) == kCtrlF8; }))
            << "the control shows " << dialog.HotKeyValue(dialog.StartStopKey());
        ASSERT_TRUE(dialog.FocusControl(dialog.CopyKey()));
        ASSERT_TRUE(PressShortCut(kCtrl | VK_F9, [&] { return dialog.HotKeyValue(dialog.CopyKey()) == kCtrlF9; }))
            << "the control shows " << dialog.HotKeyValue(dialog.CopyKey());
        // The check box comes last because unticking it disables the radio buttons and the
        // template edit, which the steps above still need.
        dialog.ClickCheckBox();
        ASSERT_TRUE(WaitUntil([&] { return !dialog.Ticked(); }));

        if (closeImage) dialog.ClickCloseImage();
        else dialog.ClickCancel();
        ASSERT_TRUE(DialogClosed(dialog.Window()));

        // The cancelled keys do nothing; the old ones work.
        DWORD sequence = MarkClipboard();
        // F7 is tried first and on its own, against the sequence number taken just before, so that
        // its copy cannot be mistaken for one made by a cancelled key.
        PressElsewhere(kF7);
        EXPECT_TRUE(WaitForClipboard(sequence, kDesignedVb)) << "the old copy key does not copy";
        MarkClipboard();
        // The cancelled keys go first and F6 last. Had Ctrl+F8 started a pick, F6 would end it and
        // the wait for a running pick would fail. Once F6 has acted, the clipboard can be checked
        // for a copy by Ctrl+F9.
        PressElsewhere(kCtrl | VK_F9);
        PressElsewhere(kCtrl | VK_F8);
        PressElsewhere(kF6);
        ASSERT_TRUE(WaitUntil([&] { return Picking(); })) << "the old start/stop key does not start a pick";
        EXPECT_EQ(ClipboardText().value_or("<unreadable>"), "none") << "the cancelled copy key copied";
        PressShortCut(kF6);
        ASSERT_TRUE(PickEnded());

        // A new opening shows the old values.
        OptionsDialog again = OpenOptions();
        ASSERT_TRUE(again.Open());
        // The new dialog has to be drawn before its marks can be read; the key values and the
        // template come from the controls themselves and need no such wait.
        EXPECT_TRUE(WaitUntil([&] { return again.Ticked() && again.Selected(again.CustomFormatRadio()); }));
        EXPECT_EQ(again.HotKeyValue(again.StartStopKey()), HotKeyValue(VK_F6));
        EXPECT_EQ(again.HotKeyValue(again.CopyKey()), HotKeyValue(VK_F7));
        EXPECT_EQ(again.TemplateText(), "RGB($R,$G,$B)");
        again.ClickCancel();
        ASSERT_TRUE(DialogClosed(again.Window()));
        ASSERT_TRUE(app->Close());
        EXPECT_EQ(StoredOptions(), kAutoCopyIni);
    }
}

// The tick governs only whether the controls can be used, not what they hold: the values must
// survive unticking, OK, a second opening and the final store.
TEST_F(OptionsDialogTest, UntickingDisablesTheAutoCopyControlsAndOKKeepsTheirValues) {
    Launch(OptionsFile(1, 1, 117, 118, 1, "HTML", "abc").c_str());
    OptionsDialog dialog = OpenOptions();
    ASSERT_TRUE(dialog.Open());
    const std::vector<HWND> following = {dialog.AutoCopyGroup(), dialog.CustomFormatRadio(), dialog.LastFormatRadio(),
                                         dialog.TemplateEdit()};
    const std::vector<HWND> others = {dialog.AutoCopyCheck(), dialog.ShortCutGroup(), dialog.StartStopKey(),
                                      dialog.CopyKey()};
    // Gives the states as one list, so a single comparison covers all four controls and a failure
    // prints which of them differs.
    auto enabled = [](const std::vector<HWND>& controls) {
        std::vector<bool> states;
        for (HWND control : controls) states.push_back(IsWindowEnabled(control) != FALSE);
        return states;
    };
    EXPECT_EQ(enabled(following), std::vector<bool>(4, true));

    // Clicked, then Space while it has the focus, then clicked again.
    for (bool tick : {false, true, false}) {
        SCOPED_TRACE(tick ? "ticked" : "unticked");
        // Space reaches the check box because the click of the round before left the focus there.
        // The rounds therefore depend on their order and must begin with a click.
        if (tick) KeyPress(VK_SPACE);
        else dialog.ClickCheckBox();
        ASSERT_TRUE(WaitUntil([&] { return dialog.Ticked() == tick; }));
        // The tick can be on the screen before the other controls have changed state, so their
        // states are awaited separately. The comparison after it prints the states if the wait ran
        // out.
        EXPECT_TRUE(WaitUntil([&] { return enabled(following) == std::vector<bool>(4, tick); }));
        EXPECT_EQ(enabled(following), std::vector<bool>(4, tick));
        EXPECT_EQ(enabled(others), std::vector<bool>(4, true));
    }
    // A disabled radio button takes no click; the Tab after it shows that the click was handled.
    dialog.ClickRadio(dialog.CustomFormatRadio());
    KeyPress(VK_TAB);
    // Tab goes from the check box to the start/stop key, so arriving there also proves that the
    // click on the disabled radio button did not move the focus.
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == dialog.StartStopKey(); }));
    EXPECT_TRUE(dialog.Selected(dialog.LastFormatRadio()));
    EXPECT_FALSE(dialog.Selected(dialog.CustomFormatRadio()));
    EXPECT_EQ(dialog.TemplateText(), "abc");
    dialog.ClickOK();
    ASSERT_TRUE(DialogClosed(dialog.Window()));

    // They come back with automatic copy.
    OptionsDialog again = OpenOptions();
    ASSERT_TRUE(again.Open());
    EXPECT_TRUE(WaitUntil([&] { return !again.Ticked() && again.Selected(again.LastFormatRadio()); }));
    EXPECT_FALSE(IsWindowEnabled(again.TemplateEdit()));
    // This tick is only tried out and then cancelled, so the file must still begin with the 0
    // stored by the earlier OK.
    again.ClickCheckBox();
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(again.TemplateEdit()) != FALSE; }));
    EXPECT_TRUE(again.Selected(again.LastFormatRadio()));
    EXPECT_EQ(again.TemplateText(), "abc");
    again.ClickCancel();
    ASSERT_TRUE(DialogClosed(again.Window()));
    ASSERT_TRUE(app->Close());
    EXPECT_EQ(StoredOptions(), "0\r\n1\r\n117\r\n118\r\n1\r\nHTML\r\nabc\r\n");
}

TEST_F(OptionsDialogTest, OKStoresEveryChangeAndChangedKeysWorkAsSoonAsTheDialogCloses) {
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    OptionsDialog dialog = OpenOptions();
    ASSERT_TRUE(dialog.Open());
    dialog.ClickCheckBox();
    // Waiting for the tick alone is not enough: a click on the radio button before it is enabled
    // would be lost.
    ASSERT_TRUE(WaitUntil([&] { return dialog.Ticked() && IsWindowEnabled(dialog.LastFormatRadio()); }));
    dialog.ClickRadio(dialog.LastFormatRadio());
    ASSERT_TRUE(WaitUntil([&] { return dialog.Selected(dialog.LastFormatRadio()); }));
    ASSERT_TRUE(dialog.FocusControl(dialog.TemplateEdit()));
    KeyPress('A');
    KeyPress('B');
    ASSERT_TRUE(WaitUntil([&] { return dialog.TemplateText() == "ab"; })) << dialog.TemplateText();
    ASSERT_TRUE(dialog.FocusControl(dialog.StartStopKey()));
    ASSERT_TRUE(PressShortCut(kCtrl | VK_F8, [&] { return dialog.HotKeyValue(dialog.StartStopKey()) == kCtrlF8; }))
        << "the control shows " << dialog.HotKeyValue(dialog.StartStopKey());
    // An extended key: on Windows the control reports Ctrl+Home with its extended flag, which the
    // stored key drops. Wine's control leaves the flag out of typed keys, so it is set as Windows
    // reports it.
    ASSERT_TRUE(dialog.FocusControl(dialog.CopyKey()));
    // Only the key byte is compared, since the flags above it differ between Windows and Wine for
    // an extended key.
    ASSERT_TRUE(PressShortCut(kCtrl | VK_HOME, [&] { return LOBYTE(dialog.HotKeyValue(dialog.CopyKey())) == VK_HOME; }))
        << "the control shows " << dialog.HotKeyValue(dialog.CopyKey());
    // SendMessageW returns after the control has handled the message, so the value can be checked
    // at once without waiting.
    SendMessageW(dialog.CopyKey(), HKM_SETHOTKEY, HotKeyValue(VK_HOME, HOTKEYF_CONTROL | HOTKEYF_EXT), 0);
    ASSERT_EQ(dialog.HotKeyValue(dialog.CopyKey()), HotKeyValue(VK_HOME, HOTKEYF_CONTROL | HOTKEYF_EXT));
    dialog.ClickOK();
    ASSERT_TRUE(DialogClosed(dialog.Window()));

    DWORD sequence = MarkClipboard();
    EXPECT_TRUE(PressElsewhere(kCtrl | VK_HOME, [&] { return ClipboardChangedTo(sequence, "#1074C0"); }))
        << "the new copy key does not copy; the clipboard holds \"" << ClipboardText().value_or("<unreadable>") << "\"";

    // The old keys do nothing: had F6 started a pick, the new key would end it.
    MarkClipboard();
    PressElsewhere(kF6);
    PressElsewhere(kF7);
    ASSERT_TRUE(PressElsewhere(kCtrl | VK_F8, [&] { return Picking(); }))
        << "the new start/stop key does not start a pick";
    EXPECT_EQ(ClipboardText().value_or("<unreadable>"), "none") << "the old copy key still copies";
    // The same key both starts and ends a pick, so its first effect had to be seen before it is
    // pressed again.
    ASSERT_TRUE(PressShortCut(kCtrl | VK_F8, [&] { return PickEndedNow(); }))
        << "the new start/stop key does not end the pick";
    ASSERT_TRUE(app->Close());
    // The keys are stored as 16384 for Ctrl plus the key code: 16503 is 16384 + 119 for F8, and
    // 16420 is 16384 + 36 for Home, with no trace of the extended flag.
    EXPECT_EQ(StoredOptions(), "1\r\n1\r\n16503\r\n16420\r\n1\r\nHTML\r\nab\r\n");
}

TEST_F(OptionsDialogTest, WhileOpenTheHotKeysAreOrdinaryKeysAndEnterAndEscapeDoNotCloseIt) {
    Launch(kAutoCopyIni);
    MarkClipboard();
    OptionsDialog dialog = OpenOptions();
    ASSERT_TRUE(dialog.Open());
    // Enter and Escape on every control; the Tab after them shows that they have been handled.
    const HWND stops[] = {dialog.AutoCopyCheck(),     dialog.StartStopKey(), dialog.CopyKey(),
                          dialog.CustomFormatRadio(), dialog.TemplateEdit(), dialog.AutoCopyCheck()};
    // The list holds six entries for five stops: the check box stands at both ends, since the
    // fifth Tab must lead back to it. The loop leaves out the last entry, which is awaited below.
    for (size_t stop = 0; stop + 1 < std::size(stops); ++stop) {
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == stops[stop]; })) << "stop " << stop;
        KeyPress(VK_RETURN);
        KeyPress(VK_ESCAPE);
        KeyPress(VK_TAB);
    }
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == dialog.AutoCopyCheck(); }));
    EXPECT_TRUE(dialog.Open()) << "Enter or Escape closed the dialog";

    // The hot keys are ordinary keys here: nothing happens in the program, and a focused hot-key
    // control takes them.
    KeyPress(VK_F6);
    // The focus is on the check box now, so neither key can land in a hot-key control. The Tab
    // that follows is handled after them and serves as the sign that both are done.
    KeyPress(VK_F7);
    KeyPress(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == dialog.StartStopKey(); }));
    // Each control is given the key the other one held, F7 here and F6 in the copy key, so the new
    // value differs from the old one and the change can be seen.
    KeyPress(VK_F7);
    EXPECT_TRUE(WaitUntil([&] { return dialog.HotKeyValue(dialog.StartStopKey()) == HotKeyValue(VK_F7); }));
    KeyPress(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == dialog.CopyKey(); }));
    KeyPress(VK_F6);
    EXPECT_TRUE(WaitUntil([&] { return dialog.HotKeyValue(dialog.CopyKey()) == HotKeyValue(VK_F6); }));
    // A focused hot-key control takes every key, the command keys included: F1 and Shift+F10
    // become its value (Shift alone is no modifier of a hot key, so it is dropped) rather than
    // opening the help or the menu.
    KeyPress(VK_F1);
    EXPECT_TRUE(WaitUntil([&] { return dialog.HotKeyValue(dialog.CopyKey()) == HotKeyValue(VK_F1); }))
        << "F1 did not reach the hot-key control";
    KeyPress(VK_F10, false, true);
    EXPECT_TRUE(WaitUntil([&] { return dialog.HotKeyValue(dialog.CopyKey()) == HotKeyValue(VK_F10); }))
        << "Shift+F10 did not reach the hot-key control";
    EXPECT_TRUE(dialog.Open());
    EXPECT_FALSE(Picking());
    // F7 was the copy key and F6 the start/stop key before the dialog opened. An unchanged mark on
    // the clipboard and no running pick show that neither acted as a hot key.
    EXPECT_EQ(ClipboardText().value_or("<unreadable>"), "none");
    EXPECT_TRUE(dialog.Ticked());
    EXPECT_EQ(dialog.TemplateText(), "RGB($R,$G,$B)");

    dialog.ClickCancel();
    ASSERT_TRUE(DialogClosed(dialog.Window()));
    // The keys typed into the controls were cancelled, so F6 must start a pick again, although the
    // copy key's control last showed F10.
    PressElsewhere(kF6);
    ASSERT_TRUE(WaitUntil([&] { return Picking(); })) << "the keys are not registered again";
    PressShortCut(kF6);
    ASSERT_TRUE(PickEnded());
    ASSERT_TRUE(app->Close());
    EXPECT_EQ(StoredOptions(), kAutoCopyIni);
}

// Only the selected radio button of the pair is a tab stop. Each round starts with a different one
// selected, walks the full circle, then selects the other and checks that the stop has moved with
// it.
TEST_F(OptionsDialogTest, TabVisitsTheCheckBoxTheKeysTheSelectedRadioButtonAndTheEdit) {
    for (bool lastFormat : {false, true}) {
        SCOPED_TRACE(lastFormat ? "last copied format" : "custom format");
        Launch(OptionsFile(1, lastFormat ? 1 : 0, 117, 118, 1, "HTML", "x").c_str());
        OptionsDialog dialog = OpenOptions();
        ASSERT_TRUE(dialog.Open());
        struct Stop {
            const char* Name;
            HWND Window;
        };
        // In tab order, beginning after the check box and ending on it, so that the walk also
        // proves that Tab wraps round.
        const Stop stops[] = {
            {"start/stop key", dialog.StartStopKey()},
            {"copy key", dialog.CopyKey()},
            {"selected radio button", lastFormat ? dialog.LastFormatRadio() : dialog.CustomFormatRadio()},
            {"template edit", dialog.TemplateEdit()},
            {"check box", dialog.AutoCopyCheck()},
        };
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == dialog.AutoCopyCheck(); }))
            << "the first focus is not on the check box";
        for (const Stop& stop : stops) {
            KeyPress(VK_TAB);
            EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == stop.Window; }))
                << "Tab did not reach the " << stop.Name;
        }
        KeyPress(VK_TAB, false, true);
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == dialog.TemplateEdit(); }))
            << "Shift+Tab did not go back to the template edit";
        // The tab stop moves with the selection.
        HWND other = lastFormat ? dialog.CustomFormatRadio() : dialog.LastFormatRadio();
        dialog.ClickRadio(other);
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == other && dialog.Selected(other); }));
        // Going back to the copy key and forward again enters the radio buttons from outside,
        // which is where the choice of the tab stop shows.
        KeyPress(VK_TAB, false, true);
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == dialog.CopyKey(); }));
        KeyPress(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog.Window()) == other; }))
            << "Tab did not reach the newly selected radio button";
        dialog.ClickCancel();
        ASSERT_TRUE(DialogClosed(dialog.Window()));
        ASSERT_TRUE(app->Close());
    }
}

// Closing the program with the dialog open counts as a cancel: the changes sit only in the
// controls and must not reach the file.
TEST_F(OptionsDialogTest, ClosingTheProgramWhileItIsOpenStoresTheOptionsOfBefore) {
    Launch(kAutoCopyIni);
    OptionsDialog dialog = OpenOptions();
    ASSERT_TRUE(dialog.Open());
    dialog.ClickCheckBox();
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Ticked(); }));
    ASSERT_TRUE(dialog.FocusControl(dialog.StartStopKey()));
    PressShortCut(kCtrl | VK_F8);
    // The key press above gives no result to check, so this wait makes sure that a changed key is
    // really pending when the program is closed.
    ASSERT_TRUE(WaitUntil([&] { return dialog.HotKeyValue(dialog.StartStopKey()) == kCtrlF8; }));
    ASSERT_TRUE(app->Close()) << "the program did not end with the dialog open";
    EXPECT_FALSE(IsWindow(dialog.Window()));
    EXPECT_EQ(StoredOptions(), kAutoCopyIni);
}

}  // namespace
}  // namespace e2e
