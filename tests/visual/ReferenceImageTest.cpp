// Every window in fixed states, compared pixel by pixel with the reference pictures of the
// display's DPI: the picker showing a colour, picking over a fixed pattern at zoom 1 and 20, a
// hint, the command menu's recent colours, the Options dialog and the About box.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestPattern.h"
#include "VisualTest.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrAbout.h"
#include "forms/tcrMain.h"
#include "forms/tcrOpt.h"
#include "ui/Application.h"

namespace visual {
namespace {

constexpr std::uint32_t kShownColor = 0x0D77E6;  // #E6770D as a colour value (0x00BBGGRR)

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

class ReferenceImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        MovePointer(kRestingPoint);
        Options = TOptions{};
        Options.AutoCopy = 1;
        Options.Zoom = 1;
        Options.StartStopKey = VK_F6;
        Options.CopyKey = VK_F7;
        Options.CustomFormat = "RGB($R, $G, $B)";
    }

    // The picker shown with the fixed colour and no control focused, so no caret blinks.
    std::unique_ptr<TMainForm> ShowPicker() {
        auto form = std::make_unique<TMainForm>();
        form->Show();
        form->ShowColor(kShownColor);
        form->lblBox.SetColor(kShownColor);
        SetFocus(form->Handle());
        PumpUntilPainted();
        return form;
    }
};

TEST_F(ReferenceImageTest, ThePickerShowingAColour) {
    auto form = ShowPicker();
    EXPECT_TRUE(LooksLikeReference("picker", WindowRect(form->Handle())));
}

TEST_F(ReferenceImageTest, AHintBesideThePicker) {
    auto form = ShowPicker();
    RECT help = form->imgHelp.BoundsRect();
    POINT over{(help.left + help.right) / 2, (help.top + help.bottom) / 2};
    ClientToScreen(form->pnlTitleBar.Handle(), &over);
    MovePointer(over);
    ASSERT_TRUE(PumpUntil([] { return Application.Hints().Showing(); }));
    RECT both{}, window = WindowRect(form->Handle()), hint = WindowRect(Application.Hints().Window());
    UnionRect(&both, &window, &hint);
    EXPECT_TRUE(LooksLikeReference("picker-hint", both));
    MovePointer(kRestingPoint);
}

TEST_F(ReferenceImageTest, PickingOverAPatternAtZoomOneAndTwenty) {
    TestPattern pattern;
    ASSERT_TRUE(PumpUntil([&] { return pattern.Shown(); }));
    for (int zoom : {1, 20}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        auto form = ShowPicker();
        form->udZoom.SetPosition(zoom);
        form->udZoomClick(&form->udZoom);
        RECT panel = WindowRect(form->Handle());
        form->btnStartStop.Click();
        ASSERT_TRUE(PumpUntil([&] { return IsZoomed(form->Handle()) != FALSE; }));
        MovePointer(TestPattern::kPickPoint);
        ASSERT_TRUE(
            PumpUntil([&] { return form->CodeRow(TCodeFormat::HTML).Field.Text() == TestPattern::PickedHtml(); }));
        EXPECT_TRUE(LooksLikeReference("picking-zoom" + std::to_string(zoom), panel));
        form->btnStartStop.Click();
        MovePointer(kRestingPoint);
    }
}

// The menu's windows of this thread that are showing.
std::vector<HWND> OpenMenus() {
    std::vector<HWND> menus;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (IsWindowVisible(window) && std::wstring(name) == L"#32768")
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&menus));
    return menus;
}

// A menu is modal: the picture is judged from a timer, inside the menu's own message loop, once
// the submenu shows, and the menu is closed after.
struct MenuJudgement {
    std::optional<::testing::AssertionResult> Verdict;
    bool Judging = false;
};
MenuJudgement g_menuJudgement;

void CALLBACK JudgeOpenMenu(HWND, UINT, UINT_PTR, DWORD) {
    if (g_menuJudgement.Judging || g_menuJudgement.Verdict) return;
    std::vector<HWND> menus = OpenMenus();
    if (menus.size() < 2) return;
    g_menuJudgement.Judging = true;
    RECT both{};
    for (HWND menu : menus) {
        RECT rect = WindowRect(menu);
        UnionRect(&both, &both, &rect);
    }
    g_menuJudgement.Verdict = LooksLikeReference("menu-recent", both);
    g_menuJudgement.Judging = false;
    EndMenu();
}

// Every caption is drawn whole in its measured width, and the highlighted swatch shows its own
// colour (white, the newest), not an inverted one.
TEST_F(ReferenceImageTest, TheRecentColorsMenuWithItsNewestSwatchHighlighted) {
    auto form = ShowPicker();
    for (std::uint32_t color : {0x202020u, 0x0D77E6u, 0xFFFFFFu}) form->RecentColors.Add(color);
    // Paste Color is greyed while the clipboard holds no text: the picture is taken with none.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    g_menuJudgement = MenuJudgement{};
    // Its underlined letter opens the submenu with its first item highlighted.
    PostMessageW(form->Handle(), WM_CHAR, 'r', 0);
    UINT_PTR timer = SetTimer(nullptr, 0, 100, JudgeOpenMenu);
    form->FormContextPopup(form.get());
    KillTimer(nullptr, timer);
    ASSERT_TRUE(g_menuJudgement.Verdict.has_value()) << "the submenu of recent colours did not open";
    EXPECT_TRUE(*g_menuJudgement.Verdict);
}

TEST_F(ReferenceImageTest, TheOptionsDialog) {
    TOptForm dialog;
    dialog.Show();
    SetFocus(dialog.Handle());
    EXPECT_TRUE(LooksLikeReference("options", WindowRect(dialog.Handle())));
}

TEST_F(ReferenceImageTest, TheAboutBox) {
    TAboutForm dialog;
    dialog.Show();
    SetFocus(dialog.Handle());
    EXPECT_TRUE(LooksLikeReference("about", WindowRect(dialog.Handle())));
}

}  // namespace
}  // namespace visual
