// The system-wide hot keys: start/stop and copy from another program's focus or while the picker
// window is hidden, keys shared or taken by another program, and the clean release at exit.
#include <vector>

#include "DesktopFixture.h"
#include "PatternWindow.h"

namespace e2e {
namespace {

// The HTML field is the copy target; it starts with the swatch colour's code.
constexpr char kDesignedHtml[] = "#1074C0";

std::string IniWithKeys(std::uint16_t startStop, std::uint16_t copy) {
    return OptionsFile(0, 0, startStop, copy, 1, "HTML");
}

using HotKeyTest = DesktopTest;

TEST_F(HotKeyTest, TheKeysOfTheOptionsFileStartStopAndCopyWhileAnotherWindowHasTheFocus) {
    struct Case {
        std::uint16_t StartStop;
        std::uint16_t Copy;
    };
    // The second pair is 0x6079 and 0x407B, traced as 24697 and 16507. ShortCutKey(0x6079) gives
    // 0x79, which is VK_F10, and ShortCutModifiers gives MOD_SHIFT and MOD_CONTROL.
    for (Case keys : {Case{kF6, kF7}, Case{kCtrl | kShift | VK_F10, kCtrl | VK_F12}, Case{kCtrl | 'Q', kF6}}) {
        SCOPED_TRACE(::testing::Message() << "start/stop " << keys.StartStop << ", copy " << keys.Copy);
        Launch(IniWithKeys(keys.StartStop, keys.Copy).c_str());
        // Taken before the key is pressed, so that the copy shows as a change from this point.
        DWORD sequence = MarkClipboard();

        // No pick has run since the launch, so the field still holds the designed colour.
        EXPECT_TRUE(PressElsewhere(keys.Copy, [&] { return ClipboardChangedTo(sequence, kDesignedHtml); }))
            << "the copy key copied nothing; the clipboard holds \"" << ClipboardText().value_or("<unreadable>")
            << "\"";
        EXPECT_FALSE(Picking());

        ASSERT_TRUE(PressElsewhere(keys.StartStop, [&] { return Picking(); }))
            << "the start/stop key did not start a pick";
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app->Window(); }))
            << "the picker window was not brought to the front; in front: \"" << WindowText(GetForegroundWindow())
            << "\"";
        ASSERT_TRUE(PressElsewhere(keys.StartStop, [&] { return PickEndedNow(); }))
            << "the start/stop key did not end the pick";
        EXPECT_TRUE(IsWindowVisible(app->Window()));
        // The program must end within the round: the next one launches it again with other keys.
        ASSERT_TRUE(app->Close());
    }
}

TEST_F(HotKeyTest, WhileTheWindowIsHiddenCopyLeavesItHiddenAndStartStopShowsItAndPicks) {
    Launch(IniWithKeys(kF6, kF7).c_str());
    Click(app->ClientToScreenPoint(layout::kMinImage.x, layout::kMinImage.y));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(app->Window()); })) << "the window did not hide";

    DWORD sequence = MarkClipboard();
    PressElsewhere(kF7);
    EXPECT_TRUE(WaitForClipboard(sequence, kDesignedHtml)) << "the copy key copied nothing";
    // Once the program is back in its message loop it has finished with the copy key, so a window
    // shown by it would be visible to the next check.
    EXPECT_TRUE(ReturnedToMessageLoop(app->Window()));
    EXPECT_FALSE(IsWindowVisible(app->Window())) << "the copy key showed the window";

    PressElsewhere(kF6);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(app->Window()) && Picking(); }))
        << "the start/stop key did not show the window and start a pick";
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app->Window(); }));
    // The picker window is in front by now, so this press ends the pick without another window
    // taking the focus first.
    PressShortCut(kF6);
    ASSERT_TRUE(PickEnded());
    EXPECT_TRUE(IsWindowVisible(app->Window()));
    ASSERT_TRUE(app->Close());
}

TEST_F(HotKeyTest, DuringAPickCopyTakesThePixelUnderThePointerAndThePickGoesOn) {
    // In hex 12, 34 and 200 are 0C, 22 and C8, hence "#0C22C8" below. It differs from the designed
    // code, so a copy of the starting value cannot pass.
    const COLORREF color = RGB(12, 34, 200);
    // Every pixel has the same colour, so the result does not depend on which pixel of the pattern
    // is read.
    PatternWindow pattern(RECT{100, 100, 300, 300}, [&](int, int) { return color; });
    Launch(IniWithKeys(kF6, kF7).c_str());
    ASSERT_TRUE(PressElsewhere(kF6, [&] { return Picking(); })) << "the start/stop key did not start a pick";
    ASSERT_NO_FATAL_FAILURE(WaitForCaptureSurface(POINT{200, 200}));
    // The field must show the colour before the copy key is pressed; otherwise the key could copy
    // the previous code.
    ASSERT_TRUE(MoveUntil(POINT{200, 200}, [&] { return Field(6) == "#0C22C8"; }))
        << "HTML field shows \"" << Field(6) << "\"";

    DWORD sequence = MarkClipboard();
    PressShortCut(kF7);
    EXPECT_TRUE(WaitForClipboard(sequence, "#0C22C8"));
    EXPECT_TRUE(Picking()) << "the copy key ended the pick";
    PressShortCut(kF6);
    ASSERT_TRUE(PickEnded());
    ASSERT_TRUE(app->Close());
}

TEST_F(HotKeyTest, WhenBothKeysAreEqualTheKeyStartsAndStopsAndNeverCopies) {
    Launch(IniWithKeys(kF6, kF6).c_str());
    MarkClipboard();
    PressElsewhere(kF6);
    ASSERT_TRUE(WaitUntil([&] { return Picking(); }));
    PressElsewhere(kF6);
    ASSERT_TRUE(PickEnded());
    // Lets the program finish handling the keys before the clipboard is read, so that a late copy
    // would be noticed.
    EXPECT_TRUE(ReturnedToMessageLoop(app->Window()));
    // The fallback differs from "none", so a clipboard that cannot be read fails the test instead
    // of passing as untouched.
    EXPECT_EQ(ClipboardText().value_or("<unreadable>"), "none");
    ASSERT_TRUE(app->Close());
}

TEST_F(HotKeyTest, AKeyHeldByAnotherProgramStaysItsOwnAndTheOtherKeyWorks) {
    for (std::uint16_t held : {kF6, kF7}) {
        SCOPED_TRACE(::testing::Message() << "the test holds " << held);
        FocusWindow other(POINT{200, 940});
        // The key must be taken before the launch: the system gives a key combination to the first
        // that registers it, and the program has to meet the refusal while starting.
        ASSERT_TRUE(other.HoldHotKey(held));
        Launch(IniWithKeys(kF6, kF7).c_str());
        DWORD sequence = MarkClipboard();

        // The key that is not held is tried first. With F6 held that is the copy key, with F7 held
        // the start/stop key, pressed twice to start and end a pick.
        if (held == kF6) {
            PressElsewhere(kF7);
            EXPECT_TRUE(WaitForClipboard(sequence, kDesignedHtml)) << "the copy key did not work";
        } else {
            PressElsewhere(kF6);
            EXPECT_TRUE(WaitUntil([&] { return Picking(); })) << "the start/stop key did not work";
            PressElsewhere(kF6);
            EXPECT_TRUE(PickEnded());
        }
        PressElsewhere(held);
        // The window is new in each round, so its count starts at 0 and one press must bring it to
        // exactly 1.
        EXPECT_TRUE(WaitUntil([&] { return other.HotKeysReceived() == 1; })) << "the other program lost its key";
        EXPECT_TRUE(ReturnedToMessageLoop(app->Window()));
        EXPECT_FALSE(Picking());
        // Only checked with F7 held: in the F6 round the copy key has already put the designed
        // code on the clipboard.
        if (held == kF7) {
            EXPECT_EQ(ClipboardText().value_or("<unreadable>"), "none") << "the held key copied";
        }
        EXPECT_FALSE(ShowsMessageBox(app->ProcessId())) << "a message was shown";
        ASSERT_TRUE(app->Close());
    }
}

// Every registration takes a fresh atom "tcrHotKey<n>"; the dialogs release the pair while they
// are open. However the run went, the atoms and the keys are gone once the program has ended.
TEST_F(HotKeyTest, AfterExitNoAtomIsLeftAndTheKeysAreFree) {
    enum class Run { Plain, ThroughTheDialogs, ClosedWithOptionsOpen };
    struct Case {
        const char* Name;
        Run How;
    };
    for (Case run : {Case{"started and closed", Run::Plain},
                     Case{"three openings of Options and two of About", Run::ThroughTheDialogs},
                     Case{"closed while the Options dialog is open", Run::ClosedWithOptionsOpen}}) {
        SCOPED_TRACE(run.Name);
        Launch(IniWithKeys(kF6, kF7).c_str());
        // The names come back in order of their numbers, so the whole list can be compared at
        // once.
        EXPECT_EQ(HotKeyAtomsPresent(), (std::vector<std::string>{"tcrHotKey0", "tcrHotKey1"}));
        EXPECT_FALSE(HotKeyIsFree(kF6));
        EXPECT_FALSE(HotKeyIsFree(kF7));

        if (run.How == Run::ThroughTheDialogs) {
            OptionsDialog cancelled = OpenOptions();
            EXPECT_EQ(HotKeyAtomsPresent(), std::vector<std::string>{}) << "the pair is held while a dialog is open";
            EXPECT_TRUE(HotKeyIsFree(kF6));
            cancelled.ClickCancel();
            // Each dialog must be gone before the next is opened, as the new pair is registered
            // when it closes.
            ASSERT_TRUE(DialogClosed(cancelled.Window()));
            OptionsDialog confirmed = OpenOptions();
            confirmed.ClickOK();
            ASSERT_TRUE(DialogClosed(confirmed.Window()));
            OptionsDialog closed = OpenOptions();
            closed.ClickCloseImage();
            ASSERT_TRUE(DialogClosed(closed.Window()));
            for (int opening = 0; opening < 2; ++opening) {
                HWND about = OpenDialog(layout::kAbout, "About");
                ASSERT_NE(about, nullptr);
                EXPECT_EQ(HotKeyAtomsPresent(), std::vector<std::string>{});
                KeyPress(VK_RETURN);
                ASSERT_TRUE(DialogClosed(about)) << "Enter did not close the About dialog";
            }
            // The launch took 0 and 1. Five dialogs have closed since, each followed by a fresh
            // pair: 2 and 3, 4 and 5, 6 and 7, 8 and 9, then 10 and 11. Only the last pair may
            // remain.
            EXPECT_EQ(HotKeyAtomsPresent(), (std::vector<std::string>{"tcrHotKey10", "tcrHotKey11"}));
        }
        // Here the pair is already released when the program is told to close, and the end state
        // must be the same as after a plain run.
        if (run.How == Run::ClosedWithOptionsOpen) {
            OptionsDialog dialog = OpenOptions();
            ASSERT_TRUE(dialog.Open());
        }
        ASSERT_TRUE(app->Close()) << "the program did not end";
        EXPECT_EQ(HotKeyAtomsPresent(), std::vector<std::string>{});
        EXPECT_TRUE(HotKeyIsFree(kF6));
        EXPECT_TRUE(HotKeyIsFree(kF7));
    }
}

// The close handler releases the pair again that the dialog's opening already released. By then
// the atoms' numbers may belong to another program; its atoms must stay.
TEST_F(HotKeyTest, ClosingWithTheOptionsDialogOpenLeavesAtomsOfAnotherProgramAlone) {
    Launch(IniWithKeys(kF6, kF7).c_str());
    // The numbers must be read while the program still holds the atoms; once the dialog is open
    // the names can no longer be found.
    const ATOM released[] = {GlobalFindAtomA("tcrHotKey0"), GlobalFindAtomA("tcrHotKey1")};
    ASSERT_NE(released[0], 0);
    ASSERT_NE(released[1], 0);
    OptionsDialog dialog = OpenOptions();
    ASSERT_TRUE(dialog.Open());

    // Take atoms until the two released numbers are ours.
    std::vector<std::string> taken;
    std::vector<std::string> ours;
    // A new name gets a free atom number, so adding names goes on until both released numbers have
    // come back, for at most 500 names.
    for (int number = 0; number < 500 && ours.size() < 2; ++number) {
        std::string name = "tcrTestAtom" + std::to_string(number);
        ATOM atom = GlobalAddAtomA(name.c_str());
        (atom == released[0] || atom == released[1] ? ours : taken).push_back(name);
    }
    // The fillers go at once. The two atoms on the released numbers stay, each with a single
    // reference, so one deletion by number would remove it.
    for (const std::string& name : taken) GlobalDeleteAtom(GlobalFindAtomA(name.c_str()));
    ASSERT_EQ(ours.size(), 2u) << "the released atom numbers were not given out again";

    ASSERT_TRUE(app->Close());
    for (const std::string& name : ours) {
        ATOM atom = GlobalFindAtomA(name.c_str());
        EXPECT_NE(atom, 0) << name << " was deleted by the program";
        // Global atoms outlive the process that added them, so the test removes its own.
        if (atom) GlobalDeleteAtom(atom);
    }
    // The test's atoms have another name prefix and do not count here.
    EXPECT_EQ(HotKeyAtomsPresent(), std::vector<std::string>{});
}

}  // namespace
}  // namespace e2e
