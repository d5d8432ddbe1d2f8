// The "Read Colors" submenu of the command menu, with the monitors and their profiles handed in:
// the sRGB reading named after the profile, greyed with its reason where there is nothing to read
// through, the line that names a picked colour outside sRGB, and the line of a screen in HDR,
// which Wine never reports.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UiTest.h"
#include "forms/tcrMain.h"
#include "support/RegisteredProfile.h"
#include "win/Handles.h"

namespace {

using support::ColordProfile;

// One monitor over the whole screen with the given profile and HDR state.
TDisplayProfiles OneMonitor(std::optional<std::wstring> profile, bool hdr) {
    const HMONITOR monitor = reinterpret_cast<HMONITOR>(1);
    return TDisplayProfiles(
        TMonitorSource{[monitor] {
                           return std::vector<std::pair<HMONITOR, TScreenRect>>{{monitor, {-4000, -4000, 4000, 4000}}};
                       },
                       [profile](HMONITOR) { return profile; }, [hdr](HMONITOR) { return hdr; }});
}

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

// The items of a menu as lines: the caption, "(checked)" and "(greyed)"; "---" for a separator.
std::vector<std::string> ItemLines(HMENU menu) {
    std::vector<std::string> lines;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[200] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
        info.dwTypeData = caption;
        info.cch = 200;
        GetMenuItemInfoW(menu, i, TRUE, &info);
        if (info.fType & MFT_SEPARATOR) {
            lines.push_back("---");
            continue;
        }
        std::string line;
        for (const wchar_t* letter = caption; *letter; ++letter) line += static_cast<char>(*letter);
        if (info.fState & MFS_CHECKED) line += " (checked)";
        if (info.fState & MFS_DISABLED) line += " (greyed)";
        lines.push_back(line);
    }
    return lines;
}

// The menu is modal: its submenu is read from a timer inside the menu's own loop, then closed.
std::optional<std::vector<std::string>> g_submenu;

void CALLBACK ReadOpenSubmenu(HWND, UINT, UINT_PTR, DWORD) {
    if (g_submenu) return;
    for (HWND window : OpenMenus()) {
        HMENU menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        std::vector<std::string> lines = menu ? ItemLines(menu) : std::vector<std::string>{};
        if (!lines.empty() && lines[0].rfind("As &Stored on the Screen", 0) == 0) {
            g_submenu = lines;
            EndMenu();
        }
    }
}

class ReadColorsMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TMainForm>();
        form->Show();
    }
    void TearDown() override { form.reset(); }

    std::vector<std::string> ReadColorsItems() {
        g_submenu.reset();
        // Its underlined letter opens the submenu.
        PostMessageW(form->Handle(), WM_CHAR, 'l', 0);
        UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadOpenSubmenu);
        form->FormContextPopup(form.get());
        KillTimer(nullptr, timer);
        EXPECT_TRUE(g_submenu.has_value()) << "the submenu did not open";
        return g_submenu.value_or(std::vector<std::string>{});
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(ReadColorsMenuTest, TheSrgbReadingIsNamedAfterTheProfileOrGreyedWithItsReason) {
    const std::string stored = "As &Stored on the Screen";
    const std::string srgb = "In s&RGB through the Display Profile";
    const struct {
        const char* What;
        std::optional<std::wstring> Profile;
        TReadingMode Reading;
        bool Hdr;
        std::vector<std::string> Items;
    } cases[] = {
        {"a profile to read through",
         ColordProfile(L"SwappedRedAndGreen.icc"),
         TReadingMode::Stored,
         false,
         {stored + " (checked)", srgb + ": Swapped Red and Green"}},
        {"the sRGB reading chosen",
         ColordProfile(L"SwappedRedAndGreen.icc"),
         TReadingMode::SrgbThroughProfile,
         false,
         {stored, srgb + ": Swapped Red and Green (checked)"}},
        {"an sRGB profile",
         ColordProfile(L"sRGB.icc"),
         TReadingMode::SrgbThroughProfile,
         false,
         {stored + " (checked)", srgb + " (Not Needed: the Profile Is sRGB) (greyed)"}},
        {"no profile", std::nullopt, TReadingMode::SrgbThroughProfile, false,
         std::vector<std::string>{stored + " (checked)", srgb + " (No Profile Found) (greyed)"}},
        {"a missing profile", std::wstring(L"C:\\nowhere\\gone.icc"), TReadingMode::Stored, false,
         std::vector<std::string>{stored + " (checked)", srgb + " (the Profile Cannot Be Used) (greyed)"}},
        {"a screen in HDR",
         ColordProfile(L"SwappedRedAndGreen.icc"),
         TReadingMode::Stored,
         true,
         {stored + " (checked)", srgb + ": Swapped Red and Green", "---",
          "The Screen Is in HDR: Colors Are the System's 8-Bit Capture (greyed)"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        form->DisplayProfiles = OneMonitor(example.Profile, example.Hdr);
        form->ColorReading = example.Reading;
        EXPECT_EQ(ReadColorsItems(), example.Items);
    }
}

TEST_F(ReadColorsMenuTest, APickedColourOutsideSrgbIsNamedSoAndCopiedAsLabUnclipped) {
    form->DisplayProfiles = OneMonitor(ColordProfile(L"AdobeRGB1998.icc"), false);
    form->ColorReading = TReadingMode::SrgbThroughProfile;
    // A pick from the magnifier, whose picture is Adobe RGB's full green as stored.
    const BrushHandle green(CreateSolidBrush(RGB(0, 255, 0)));
    const RECT whole{0, 0, 101, 101};
    FillRect(form->imgZoom.Canvas(), &whole, green.Get());
    form->imgZoomClick(form.get());
    EXPECT_EQ(form->CodeRow(TCodeFormat::HTML).Field.Text(), "#00FF00");
    EXPECT_EQ(ReadColorsItems(), (std::vector<std::string>{
                                     "As &Stored on the Screen",
                                     "In s&RGB through the Display Profile: Compatible with Adobe RGB (1998) (checked)",
                                     "---", "The Shown Color Is Outside sRGB: Its Codes Are Clipped (greyed)"}));
    // echo "0 255 0" | transicc -n -t 1 -i AdobeRGB1998.icc -o '*Lab' gives 83.2189 -129.0516 87.1668
    EXPECT_EQ(form->ShownColorText(TCssFormat::Lab).rfind("lab(83.", 0), 0u) << form->ShownColorText(TCssFormat::Lab);
    EXPECT_EQ(form->ShownColorText(TCssFormat::Hex), "#00ff00");

    // A named colour chosen next is given in sRGB: nothing is outside.
    form->ShowChosenColor(0x0D77E6);
    EXPECT_EQ(
        ReadColorsItems(),
        (std::vector<std::string>{"As &Stored on the Screen",
                                  "In s&RGB through the Display Profile: Compatible with Adobe RGB (1998) (checked)"}));
}

}  // namespace
