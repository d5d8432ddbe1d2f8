// The keys the design leaves free: the context-menu key and Shift+F10 open a menu of the picker's
// commands; while picking, Enter ends the pick as a click does and Escape cancels it.
#include <string>
#include <vector>

#include "CopyHelpers.h"
#include "OptionsDialog.h"
#include "PatternWindow.h"
#include "Pictures.h"

namespace e2e {
namespace {

class KeyboardTest : public TinctoraTest {
protected:
    POINT PatternPoint(POINT at) const { return POINT{kPatternRect.left + at.x, kPatternRect.top + at.y}; }
    // Moves the pointer over a pattern pixel until the HTML field shows its code.
    void PickAt(POINT at) {
        const std::string html = HtmlCode(PatternColor(at.x, at.y));
        ASSERT_TRUE(MoveUntil(PatternPoint(at), [&] { return Field(6) == html; })) << "HTML field shows " << Field(6);
    }
    // Clicks Start and waits for the capture surface, with the picker in front to take keys.
    void Start() {
        ASSERT_NO_FATAL_FAILURE(ClickStart(PatternPoint(POINT{1, 1})));
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app->Window(); }));
    }
    void PressUntilPickEnds(WORD key) {
        KeyPress(key);
        ASSERT_TRUE(WaitUntil([&] { return !Picking(); })) << "the key did not end the pick";
        ASSERT_TRUE(WaitUntil([&] { return app->ChildAt(Panel(layout::kFields[0].Centre)) != app->Window(); }))
            << "the picker panel is not back in place";
    }
};

TEST_F(KeyboardTest, TheMenuKeysOpenThePickersCommands) {
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    // From a code field: the picker's menu, not the field's own.
    ASSERT_TRUE(FocusOn(Panel(layout::kFields[6].Centre)));
    DWORD sequence = GetClipboardSequenceNumber();
    ASSERT_TRUE(ChooseCommand('C', [&] { return GetClipboardSequenceNumber() != sequence; }));
    EXPECT_TRUE(WaitForClipboard(sequence, "#1074C0")) << "Copy did not copy the chosen field";

    EXPECT_TRUE(ChooseCommand('S', [&] { return Picking(); })) << "Start did not start a pick";
    EXPECT_TRUE(ChooseCommand(
        'S', [&] { return !Picking(); }, true))
        << "Stop did not end the pick";

    HWND options = nullptr;
    ASSERT_TRUE(ChooseCommand(
        'O', [&] { return (options = app->WaitForWindow("Option", 0ms)) != nullptr; }, true))
        << "Option opened no dialog";
    OptionsDialog(options).ClickCancel();
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options); }));

    ASSERT_TRUE(FocusOn(Panel(layout::kFields[6].Centre)));
    HWND about = nullptr;
    ASSERT_TRUE(ChooseCommand('A', [&] { return (about = app->WaitForWindow("About", 0ms)) != nullptr; }))
        << "About opened no dialog";
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == about; }));
    KeyPress(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }));

    ASSERT_TRUE(FocusOn(Panel(layout::kFields[6].Centre)));
    EXPECT_TRUE(ChooseCommand('D', [&] { return !IsWindowVisible(app->Window()); })) << "Hide left the window shown";
    ASSERT_TRUE(app->Close());
}

TEST_F(KeyboardTest, TheOptionsDialogIsUsedFromTheKeyboardToo) {
    Launch(OptionsFile(1, 0, 117, 118, 1, "HTML").c_str());
    ASSERT_TRUE(FocusOn(Panel(layout::kFields[6].Centre)));
    HWND window = nullptr;
    ASSERT_TRUE(ChooseCommand('O', [&] { return (window = app->WaitForWindow("Option", 0ms)) != nullptr; }));
    OptionsDialog options(window);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(window) == options.AutoCopyCheck(); }));
    // Tab reaches the selected radio button after the two hot keys; Down selects the other one.
    for (int tab = 0; tab < 3; ++tab) KeyPress(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(window) == options.CustomFormatRadio(); }));
    KeyPress(VK_DOWN);
    EXPECT_TRUE(WaitUntil([&] { return options.Selected(options.LastFormatRadio()); })) << "Down selected nothing";
    EXPECT_FALSE(options.Selected(options.CustomFormatRadio()));
    EXPECT_EQ(FocusOf(window), options.LastFormatRadio());
    // Enter leaves the dialog open; OK from the menu stores the choice.
    KeyPress(VK_RETURN);
    ASSERT_TRUE(ChooseCommand(
        'O', [&] { return !IsWindow(window); }, true))
        << "OK from the menu did not close the dialog";
    ASSERT_TRUE(app->Close());
    EXPECT_EQ(CrLfLines(sandbox.ReadFile(L"tcr.ini").value_or("")).at(1), "1") << "the choice was not stored";
}

TEST_F(KeyboardTest, EnterEndsAPickAsAClickDoesAndEscapeCancelsIt) {
    PatternWindow pattern(kPatternRect, PatternColor);
    // Automatic copy of the last copied format, HTML.
    Launch(OptionsFile(1, 1, 117, 118, 1, "HTML").c_str());
    const POINT first{30, 40}, second{200, 150};
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(PickAt(first));
    DWORD sequence = GetClipboardSequenceNumber();
    ASSERT_NO_FATAL_FAILURE(PressUntilPickEnds(VK_RETURN));
    EXPECT_TRUE(WaitForClipboard(sequence, HtmlCode(PatternColor(first.x, first.y)))) << "no automatic copy";
    EXPECT_EQ(Fields(), ExpectedCodes(PatternColor(first.x, first.y)));

    // Escape: no copy, and the codes and swatch of before Start again.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(PickAt(second));
    sequence = GetClipboardSequenceNumber();
    ASSERT_NO_FATAL_FAILURE(PressUntilPickEnds(VK_ESCAPE));
    EXPECT_EQ(Fields(), ExpectedCodes(PatternColor(first.x, first.y)));
    EXPECT_TRUE(ScreenShows(Panel(layout::kSwatch), PatternColor(first.x, first.y)));
    ASSERT_NO_FATAL_FAILURE(Barrier());
    EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "Escape copied";

    // Fields that were empty at Start are empty again.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StopPickingAt(Panel(layout::kStartStop)));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(PickAt(second));
    ASSERT_NO_FATAL_FAILURE(PressUntilPickEnds(VK_ESCAPE));
    EXPECT_EQ(Fields(), std::vector<std::string>(10, ""));

    // Exit from the menu ends the program.
    EXPECT_TRUE(ChooseCommand(
        'X', [&] { return app->WaitForExit(0ms); }, false, 10000ms))
        << "Exit did not end the program";
}

}  // namespace
}  // namespace e2e
