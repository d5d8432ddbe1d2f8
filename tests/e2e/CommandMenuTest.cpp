// The command menu under the mouse: a right click on the client area opens it at the pointer
// (not on the title bar, not while picking); "Copy As" puts the shown colour on the clipboard in
// the modern notations, and the contrast item compares the two colours shown last.
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>

#include "CopyHelpers.h"

namespace e2e {
namespace {

// Left half the program's example colour, right half white.
constexpr COLORREF kOrange = RGB(0xE6, 0x77, 0x0D);
COLORREF HalvesColor(int x, int) { return x < (kSolidRect.right - kSolidRect.left) / 2 ? kOrange : RGB(255, 255, 255); }
constexpr POINT kOnOrange{kSolidRect.left + 40, kSolidRect.top + 60};
constexpr POINT kOnWhite{kSolidRect.right - 40, kSolidRect.top + 60};

class CommandMenuTest : public TinctoraUseTest {
protected:
    POINT OnSwatch() const { return Panel(layout::kSwatch); }

    // Opens the menu and presses the contrast item's key, which must choose nothing.
    void ExpectContrastUnavailable(const char* when) {
        DWORD sequence = GetClipboardSequenceNumber();
        Click(OnSwatch(), false);
        ASSERT_TRUE(WaitUntil([&] { return Menus().size() == 1; })) << "no menu " << when;
        KeyPress('N');
        ASSERT_TRUE(ReturnedToMessageLoop(app->Window()));
        KeyPress(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return Menus().empty(); }));
        ASSERT_NO_FATAL_FAILURE(Barrier());
        EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "the contrast item copied " << when;
    }

    // A whole pick: Start, a move to `at` until the HTML field shows `color`, a click there.
    void PickAt(POINT at, COLORREF color) {
        ASSERT_NO_FATAL_FAILURE(ClickStart(at));
        ASSERT_TRUE(MoveUntil(at, [&] { return Field(6) == HtmlCode(color); })) << "the HTML field shows " << Field(6);
        ASSERT_NO_FATAL_FAILURE(StopPickingAt(at));
    }
};

TEST_F(CommandMenuTest, ARightClickOnTheClientAreaOpensTheMenuAtThePointer) {
    PatternWindow pattern(kSolidRect, HalvesColor);
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    Click(OnSwatch(), false);
    ASSERT_TRUE(WaitUntil([&] { return Menus().size() == 1; })) << "a right click on the swatch opened no menu";
    RECT menu;
    GetWindowRect(Menus()[0], &menu);
    EXPECT_LE(std::abs(menu.left - OnSwatch().x), 2) << "the menu is not at the pointer";
    EXPECT_LE(std::abs(menu.top - OnSwatch().y), 2) << "the menu is not at the pointer";
    KeyPress(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return Menus().empty(); })) << "Escape left the menu open";

    // On the title bar the right button drags: no menu. A menu would take the barrier's click.
    Click(app->ClientToScreenPoint(layout::kTitleBar.x, layout::kTitleBar.y), false);
    ASSERT_TRUE(ReturnedToMessageLoop(app->Window()));
    EXPECT_TRUE(Menus().empty()) << "a right click on the title bar opened a menu";
    ASSERT_NO_FATAL_FAILURE(Barrier());

    // While picking, a right click on the capture surface does nothing: Escape then cancels the
    // pick, which it would not do with a menu open.
    ASSERT_NO_FATAL_FAILURE(ClickStart(kOnOrange));
    Click(kOnOrange, false);
    ASSERT_TRUE(ReturnedToMessageLoop(app->Window()));
    EXPECT_TRUE(Menus().empty()) << "a right click while picking opened a menu";
    KeyPress(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !Picking(); })) << "Escape did not cancel the pick";
    ASSERT_TRUE(app->Close());
}

TEST_F(CommandMenuTest, CopyAsPutsTheShownColourOnTheClipboardInEachNotation) {
    PatternWindow pattern(kSolidRect, HalvesColor);
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    ASSERT_NO_FATAL_FAILURE(PickAt(kOnOrange, kOrange));
    // The texts of #E6770D, worked out by hand from the notations' definitions.
    const struct {
        WORD Key;
        const char* Text;
    } items[] = {
        {'H', "#e6770d"},
        {'R', "rgb(230 119 13)"},
        {'S', "hsl(29.3 89.3% 47.6%)"},
        {'W', "hwb(29.3 5.1% 9.8%)"},
        {'O', "oklch(68.38% 0.1678 54.20)"},
        {'L', "lab(62.39% 40.14 67.59)"},
        {'F', "0.902, 0.467, 0.051"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.Text);
        DWORD sequence = GetClipboardSequenceNumber();
        EXPECT_TRUE(ChooseByRightClick('Y', {item.Key}, [&] { return GetClipboardSequenceNumber() != sequence; }))
            << "the item copied nothing";
        EXPECT_TRUE(WaitForClipboard(sequence, item.Text));
    }
    ASSERT_TRUE(app->Close());
}

TEST_F(CommandMenuTest, ContrastComparesTheTwoColoursShownLast) {
    PatternWindow pattern(kSolidRect, HalvesColor);
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    ASSERT_NO_FATAL_FAILURE(PickAt(kOnOrange, kOrange));

    // With one colour shown the item is unavailable: its key chooses nothing.
    ASSERT_NO_FATAL_FAILURE(ExpectContrastUnavailable("after one pick"));

    // A pick cancelled with Escape shows no colour, wherever the pointer was.
    ASSERT_NO_FATAL_FAILURE(ClickStart(kOnWhite));
    ASSERT_TRUE(MoveUntil(kOnWhite, [&] { return Field(6) == "#FFFFFF"; }));
    KeyPress(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !Picking(); }));
    ASSERT_TRUE(WaitUntil([&] { return app->ChildAt(Panel(layout::kFields[0].Centre)) != app->Window(); }))
        << "the picker panel is not back in place";
    ASSERT_NO_FATAL_FAILURE(ExpectContrastUnavailable("after a cancelled pick"));

    ASSERT_NO_FATAL_FAILURE(PickAt(kOnWhite, RGB(255, 255, 255)));
    DWORD sequence = GetClipboardSequenceNumber();
    ASSERT_TRUE(ChooseByRightClick('N', {}, [&] { return GetClipboardSequenceNumber() != sequence; }))
        << "the contrast item copied nothing after two picks";
    EXPECT_TRUE(WaitForClipboard(sequence, "2.99:1")) << "#E6770D on white is 2.99:1 by WCAG 2.2, rounded down";
    ASSERT_TRUE(app->Close());
}

}  // namespace
}  // namespace e2e
