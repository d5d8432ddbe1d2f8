// The command menu's recent colours, sample size and palette saving: the colours shown are kept
// newest first in tcr-recent.ini with the sample size, a chosen recent colour is shown again, an
// average reads the square around the pointer, and the list is saved through the Save dialog.
#include <windows.h>
// After windows.h: the Save dialog's control ids.
#include <dlgs.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "CopyHelpers.h"
#include "Pictures.h"

namespace e2e {
namespace {

constexpr COLORREF kOrange = RGB(0xE6, 0x77, 0x0D);
constexpr COLORREF kBlue = RGB(0x1F, 0x6F, 0xEB);
// Left half orange, right half blue.
COLORREF HalvesColor(int x, int) { return x < (kSolidRect.right - kSolidRect.left) / 2 ? kOrange : kBlue; }
constexpr POINT kOnOrange{kSolidRect.left + 40, kSolidRect.top + 60};
constexpr POINT kOnBlue{kSolidRect.right - 40, kSolidRect.top + 60};

// The lines of tcr-recent.ini that carry settings: the section, the sample size, the colours.
std::vector<std::string> SettingLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : CrLfLines(text))
        if (!line.empty() && line[0] != ';' && line[0] != '#') lines.push_back(line);
    return lines;
}

std::vector<std::string> ExpectedSettingLines(int sampleSize, const std::vector<COLORREF>& colors) {
    std::vector<std::string> lines = {"[Recent]", "SampleSize=" + std::to_string(sampleSize)};
    for (size_t i = 0; i < colors.size(); ++i)
        lines.push_back("Color" + std::to_string(i + 1) + "=" + HtmlCode(colors[i]));
    return lines;
}

std::string RecentFileText(int sampleSize, const std::vector<COLORREF>& colors) {
    std::string text;
    for (const std::string& line : ExpectedSettingLines(sampleSize, colors)) text += line + "\r\n";
    return text;
}

class RecentColorsTest : public TinctoraUseTest {
protected:
    bool Choose(WORD key, std::initializer_list<WORD> submenuKeys, const std::function<bool()>& ran) {
        return ChooseByRightClick(key, submenuKeys, ran);
    }
    bool ChooseSampleSize(WORD key) {
        return Choose('Z', {key}, [] { return true; });
    }

    // A whole pick: Start, a move to `at` until the HTML field shows `color`, a click there.
    void PickAt(POINT at, COLORREF color) {
        ASSERT_NO_FATAL_FAILURE(ClickStart(at));
        ASSERT_TRUE(MoveUntil(at, [&] { return Field(6) == HtmlCode(color); })) << "the HTML field shows " << Field(6);
        ASSERT_NO_FATAL_FAILURE(StopPickingAt(at));
    }

    std::vector<std::string> CloseAndReadRecent() {
        EXPECT_TRUE(app->Close()) << "the program did not end";
        return SettingLines(sandbox.ReadFile(L"tcr-recent.ini").value_or("<no tcr-recent.ini>"));
    }
};

TEST_F(RecentColorsTest, ShownColoursAreKeptNewestFirstAcrossARestartAndCanBeShownAgainAndCleared) {
    PatternWindow pattern(kSolidRect, HalvesColor);
    const std::string options = OptionsFile(0, 0, 117, 118, 1, "HTML");
    Launch(options.c_str());
    // Picks fill the list newest first; a colour picked again moves to the top.
    ASSERT_NO_FATAL_FAILURE(PickAt(kOnOrange, kOrange));
    ASSERT_NO_FATAL_FAILURE(PickAt(kOnBlue, kBlue));
    ASSERT_NO_FATAL_FAILURE(PickAt(kOnOrange, kOrange));
    ASSERT_TRUE(ChooseSampleSize('3'));
    EXPECT_EQ(CloseAndReadRecent(), ExpectedSettingLines(3, {kOrange, kBlue}));
    EXPECT_EQ(sandbox.ReadFile(L"tcr.ini"), options) << "tcr.ini changed";

    // Sixteen colours kept from before: one of them chosen from the menu shows and becomes the
    // newest, and a new pick (a 5 x 5 mean over one colour is that colour) pushes the oldest out.
    std::vector<COLORREF> kept;
    for (int i = 0; i < 16; ++i) kept.push_back(RGB(10 * i, 255 - 7 * i, 3 * i + 1));
    sandbox.WriteFile(L"tcr-recent.ini", RecentFileText(5, kept));
    Launch();
    ASSERT_TRUE(Choose('R', {'4'}, [&] { return Field(6) == HtmlCode(kept[3]); }))
        << "choosing the fourth recent colour shows " << Field(6);
    EXPECT_EQ(Fields(), ExpectedCodes(kept[3]));
    EXPECT_TRUE(ScreenShows(Panel(layout::kSwatch), kept[3]));
    ASSERT_NO_FATAL_FAILURE(PickAt(kOnBlue, kBlue));
    std::vector<COLORREF> expected = {kBlue, kept[3], kept[0], kept[1], kept[2]};
    expected.insert(expected.end(), kept.begin() + 4, kept.begin() + 15);
    EXPECT_EQ(CloseAndReadRecent(), ExpectedSettingLines(5, expected));

    // Clear empties the list; the sample size stays.
    Launch();
    ASSERT_TRUE(Choose('R', {'C'}, [] { return true; }));
    EXPECT_EQ(CloseAndReadRecent(), ExpectedSettingLines(5, {}));
}

// A picture whose mean over a square differs from its centre pixel in every channel.
COLORREF Texture(int x, int y) {
    return RGB((x * x * 7 + y * 13) & 0xFF, ((x ^ y) * 37) & 0xFF, (x * y * 11 + 5) & 0xFF);
}

// The mean the codes must show: each channel's mean over the square's pixels that lie on the
// screen, an exact half rounded up. The square's pixels on the screen lie in `rect`, which shows
// Texture.
COLORREF ExpectedMean(RECT rect, POINT at, int side) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    long sums[3] = {0, 0, 0};
    long count = 0;
    for (int y = at.y - side / 2; y <= at.y + side / 2; ++y) {
        for (int x = at.x - side / 2; x <= at.x + side / 2; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            EXPECT_TRUE(x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom);
            COLORREF color = Texture(x - rect.left, y - rect.top);
            sums[0] += GetRValue(color);
            sums[1] += GetGValue(color);
            sums[2] += GetBValue(color);
            ++count;
        }
    }
    auto mean = [&](long sum) { return static_cast<BYTE>((2 * sum + count) / (2 * count)); };
    return RGB(mean(sums[0]), mean(sums[1]), mean(sums[2]));
}

TEST_F(RecentColorsTest, AnAverageShowsTheMeanOfTheSquareAroundThePointerAlsoAtTheScreensEdge) {
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const RECT corner{0, height - 40, 40, height};
    PatternWindow middle(kPatternRect, Texture);
    PatternWindow bottomLeft(corner, Texture);
    Launch();
    const struct {
        WORD Key;
        int Side;
    } sizes[] = {{'3', 3}, {'5', 5}};
    const struct {
        const char* Where;
        RECT Rect;
        POINT At;
    } places[] = {
        {"in the middle", kPatternRect, POINT{kPatternRect.left + 51, kPatternRect.top + 80}},
        {"at the bottom-left corner", corner, POINT{0, height - 1}},
    };
    for (const auto& size : sizes) {
        ASSERT_TRUE(ChooseSampleSize(size.Key));
        ASSERT_NO_FATAL_FAILURE(ClickStart(places[0].At));
        for (const auto& place : places) {
            SCOPED_TRACE(::testing::Message() << size.Side << " x " << size.Side << " " << place.Where);
            COLORREF mean = ExpectedMean(place.Rect, place.At, size.Side);
            ASSERT_NE(mean, Texture(place.At.x - place.Rect.left, place.At.y - place.Rect.top));
            EXPECT_TRUE(MoveUntil(place.At, [&] { return Field(6) == HtmlCode(mean); }))
                << "the HTML field shows " << Field(6) << ", not " << HtmlCode(mean);
            EXPECT_EQ(Fields(), ExpectedCodes(mean));
            EXPECT_TRUE(ScreenShows(Panel(layout::kSwatch), mean));
        }
        KeyPress(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return !Picking(); }));
        ASSERT_TRUE(WaitUntil([&] { return app->ChildAt(Panel(layout::kFields[0].Centre)) != app->Window(); }));
    }
    ASSERT_TRUE(app->Close());
}

TEST_F(RecentColorsTest, TheRecentColoursAreSavedAsEachKindOfPaletteThroughTheSaveDialog) {
    sandbox.WriteFile(L"tcr-recent.ini", RecentFileText(1, {kOrange, kBlue}));
    Launch();
    // The texts of #E6770D and #1F6FEB, written out by hand from the formats.
    const struct {
        const wchar_t* Name;
        const char* Text;
    } palettes[] = {
        {L"colors.gpl",
         "GIMP Palette\nName: Tinctora recent colors\nColumns: 8\n#\n# Newest first\n#\n"
         "230 119  13\t#e6770d\n 31 111 235\t#1f6feb\n"},
        {L"colors.css",
         "/* Tinctora recent colors, newest first */\r\n:root {\r\n  --color-1: #e6770d;\r\n"
         "  --color-2: #1f6feb;\r\n}\r\n"},
        {L"colors.txt", "#E6770D\r\n#1F6FEB\r\n"},
    };
    auto saveDialog = [&] {
        return FindProcessWindow(app->ProcessId(),
                                 [](HWND window) { return WindowText(window) == "Save Recent Colors"; });
    };
    for (const auto& palette : palettes) {
        SCOPED_TRACE(Narrow(palette.Name));
        ASSERT_TRUE(Choose('V', {}, [&] { return saveDialog() != nullptr; })) << "no Save dialog";
        HWND dialog = saveDialog();
        // The path typed into the file name box, then Enter.
        for (int field : {edt1, cmb13})
            if (HWND edit = GetDlgItem(dialog, field))
                SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sandbox.PathOf(palette.Name).c_str()));
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; })) << "the Save dialog is not in front";
        KeyPress(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return saveDialog() == nullptr; })) << "Enter did not close the Save dialog";
        EXPECT_TRUE(WaitUntil([&] {
            return sandbox.ReadFile(palette.Name) == std::optional<std::string>(palette.Text);
        })) << sandbox.ReadFile(palette.Name).value_or("<no file>");
    }
    ASSERT_TRUE(app->Close());
}

}  // namespace
}  // namespace e2e
