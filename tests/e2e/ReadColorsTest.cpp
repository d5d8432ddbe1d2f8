// Reading colours through the display's colour profile: with a profile registered in the test's
// own Wine prefix (as the monitor's, the way Wine's GetICMProfileW finds it), the sRGB reading
// shows and copies the colour each stored pixel shows, the swatch keeps the stored value or
// paints a given colour through the profile, the choice survives a restart in tcr-reading.ini,
// and a profile that cannot be used is told once while the stored values stand.
//
// The expected colours come from LittleCMS's transicc (Debian liblcms2-utils), run in
// /usr/share/color/icc/colord with the relative colorimetric intent:
//   echo "255 0 0" | transicc -n -s -t 1 -i SwappedRedAndGreen.icc -o '*sRGB'   1.4059 255.0000 0.2741
//   echo "230 119 13" | transicc -n -s -t 1 -i SwappedRedAndGreen.icc -o '*sRGB' 119.0791 230.0050 13.1861
//   echo "128 128 128" | transicc -n -s -t 1 -i SwappedRedAndGreen.icc -o '*sRGB' 128.0005 128.0027 128.0001
//   echo "255 0 0" | transicc -n -s -t 1 -i '*sRGB' -o SwappedRedAndGreen.icc   0.0403 255.0000 0.0000
//   echo "0 255 0" | transicc -n -s -t 1 -i AdobeRGB1998.icc -o '*sRGB'         0.0000 255.0000 0.0000
//   echo "0 255 0" | transicc -n -t 1 -i AdobeRGB1998.icc -o '*Lab'             83.2189 -129.0516 87.1668
// Wine's sRGB profile differs from the one transicc builds in by up to 1 in a channel.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CopyHelpers.h"
#include "ScreenReader.h"
#include "support/RegisteredProfile.h"

namespace e2e {
namespace {

using support::ColordProfile;
using support::TRegisteredProfile;

constexpr COLORREF kRed = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF kOrange = RGB(0xE6, 0x77, 0x0D);
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kGreen = RGB(0x00, 0xFF, 0x00);

// Three columns: red, orange and grey.
COLORREF Columns(int x, int) {
    const int third = (kSolidRect.right - kSolidRect.left) / 3;
    return x < third ? kRed : x < 2 * third ? kOrange : kGrey;
}
constexpr POINT kOnRed{kSolidRect.left + 30, kSolidRect.top + 60};
constexpr POINT kOnOrange{kSolidRect.left + 100, kSolidRect.top + 60};
constexpr POINT kOnGrey{kSolidRect.right - 30, kSolidRect.top + 60};

constexpr char kSrgbReadingFile[] = "[Reading]\r\nColors=sRGB\r\n";

std::optional<COLORREF> ColorOfHtml(const std::string& text) {
    unsigned red = 0, green = 0, blue = 0;
    char end = 0;
    if (text.size() != 7 || std::sscanf(text.c_str(), "#%2x%2x%2x%c", &red, &green, &blue, &end) != 3) {
        return std::nullopt;
    }
    return RGB(red, green, blue);
}

// Each channel within 1 of the reference's.
bool Near(COLORREF actual, COLORREF expected) {
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= 1 &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= 1 &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= 1;
}

class ReadColorsTest : public TinctoraUseTest {
protected:
    bool ChooseReading(WORD key) {
        return ChooseByRightClick('L', {key}, [] { return true; });
    }

    // The colour the HTML field shows, when it shows one.
    std::optional<COLORREF> ShownColor() const { return ColorOfHtml(Field(6)); }
    bool ShowsNear(COLORREF expected) const {
        const std::optional<COLORREF> shown = ShownColor();
        return shown && Near(*shown, expected);
    }

    // A whole pick that ends on `at` once the HTML field shows a colour near `expected`; with
    // automatic copy on (`autoCopy`), the code copied is the one shown. Returns the colour shown.
    COLORREF PickNear(POINT at, COLORREF expected, bool autoCopy = false) {
        [&] {
            ASSERT_NO_FATAL_FAILURE(ClickStart(at));
            ASSERT_TRUE(MoveUntil(at, [&] { return ShowsNear(expected); }))
                << "the HTML field shows " << Field(6) << ", not a colour within 1 of " << HtmlCode(expected);
            const DWORD sequence = GetClipboardSequenceNumber();
            ASSERT_NO_FATAL_FAILURE(StopPickingAt(at));
            if (autoCopy) {
                EXPECT_TRUE(WaitForClipboard(sequence, Field(6))) << "automatic copy gave " << ClipboardNow();
            }
        }();
        return ShownColor().value_or(RGB(1, 2, 3));
    }

    // Copy As, chosen from the command menu by its key; returns what it put on the clipboard.
    std::string CopyAs(WORD key) {
        const DWORD sequence = GetClipboardSequenceNumber();
        EXPECT_TRUE(ChooseByRightClick('Y', {key}, [&] { return GetClipboardSequenceNumber() != sequence; }));
        return ClipboardNow();
    }

    std::string CopyWithTheCopyButton() {
        const DWORD sequence = GetClipboardSequenceNumber();
        Click(Panel(layout::kCopy));
        EXPECT_TRUE(WaitUntil([&] { return GetClipboardSequenceNumber() != sequence; })) << "Copy copied nothing";
        return ClipboardNow();
    }

    // What a screen reader hears besides the HTML field's value.
    std::string HtmlFieldDescription() const {
        return AccessibleElement::FromWindow(app->Window()).ChildNamed("HTML", ROLE_SYSTEM_TEXT).Description();
    }

    ComApartment apartment;
};

TEST_F(ReadColorsTest, TheSrgbReadingShowsAndCopiesWhatEachStoredPixelShowsAndIsKeptAcrossARestart) {
    TRegisteredProfile profile(ColordProfile(L"SwappedRedAndGreen.icc"), L"SwappedRedAndGreen.icc");
    ASSERT_TRUE(profile.Registered()) << "the profile could not be registered in the prefix";
    PatternWindow pattern(kSolidRect, Columns);
    const std::string options = OptionsFile(1, 1, 117, 118, 1, "HTML");
    Launch(options.c_str());

    // As stored, the default: the pixel's own value, and nothing said of a profile.
    EXPECT_EQ(PickNear(kOnRed, kRed, true), kRed);
    EXPECT_EQ(CopyWithTheCopyButton(), "#FF0000");
    EXPECT_EQ(HtmlFieldDescription(), "");

    ASSERT_TRUE(ChooseReading('R'));
    const struct {
        const char* What;
        POINT At;
        COLORREF Stored;
        COLORREF Srgb;  // transicc's, above
    } cases[] = {
        {"red", kOnRed, kRed, RGB(1, 255, 0)},
        {"orange", kOnOrange, kOrange, RGB(119, 230, 13)},
        {"grey", kOnGrey, kGrey, RGB(128, 128, 128)},
    };
    std::vector<COLORREF> shown;
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        const COLORREF color = PickNear(example.At, example.Srgb, true);
        shown.insert(shown.begin(), color);
        EXPECT_EQ(Fields(), ExpectedCodes(color)) << "the ten codes are not all of the colour shown";
        if (example.Stored == kGrey) {
            EXPECT_TRUE(GetRValue(color) == GetGValue(color) && GetGValue(color) == GetBValue(color))
                << HtmlCode(color) << " is no grey";
        }
        // The swatch keeps the stored value, which looks as the pixel did.
        EXPECT_TRUE(ScreenShows(Panel(layout::kSwatch), example.Stored));
        EXPECT_EQ(CopyWithTheCopyButton(), HtmlCode(color));
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
        EXPECT_EQ(CopyAs('H'), hex);
        EXPECT_EQ(HtmlFieldDescription(), "sRGB, read through the display profile Swapped Red and Green");
    }

    // A named colour is given in sRGB: its codes as they are, its swatch painted through the
    // profile so that it shows as itself.
    Click(Panel(POINT{12 + 101 - 8, layout::kColorList.y}));
    HWND list = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        return (list = FindProcessWindow(app->ProcessId(), [](HWND window) {
                    return lstrcmpiW(ClassOf(window).c_str(), L"ComboLBox") == 0;
                })) != nullptr;
    })) << "the colour list did not drop down";
    RECT area;
    GetWindowRect(list, &area);
    constexpr int kItemHeight = 13, kRedIndex = 11;
    const POINT item{area.left + 30, area.top + 1 + kRedIndex * kItemHeight + kItemHeight / 2};
    MovePointer(item);
    Click(item);
    ASSERT_TRUE(WaitUntil([&] { return Field(6) == "#FF0000"; })) << "choosing red shows " << Field(6);
    EXPECT_EQ(Fields(), ExpectedCodes(kRed));
    EXPECT_TRUE(WaitUntil([&] { return Near(ScreenPixel(Panel(layout::kSwatch)), RGB(0, 255, 0)); }))
        << "the swatch of red shows 0x" << std::hex << ScreenPixel(Panel(layout::kSwatch));
    EXPECT_EQ(HtmlFieldDescription(), "") << "a named colour's codes are not read through the profile";

    // The recent colours are the colours shown; tcr.ini keeps its bytes.
    ASSERT_TRUE(app->Close());
    const std::string reading = sandbox.ReadFile(L"tcr-reading.ini").value_or("<no tcr-reading.ini>");
    EXPECT_NE(reading.find("Colors=sRGB\r\n"), std::string::npos) << reading;
    EXPECT_EQ(sandbox.ReadFile(L"tcr.ini"), options) << "tcr.ini changed";
    const std::string recent = sandbox.ReadFile(L"tcr-recent.ini").value_or("");
    EXPECT_NE(recent.find("Color1=#FF0000\r\nColor2=" + HtmlCode(shown[0]) + "\r\nColor3=" + HtmlCode(shown[1])),
              std::string::npos)
        << recent;

    // After a restart the sRGB reading holds without being chosen again; As Stored brings the
    // pixel's own value back.
    Launch();
    PickNear(kOnOrange, RGB(119, 230, 13), true);
    ASSERT_TRUE(ChooseReading('S'));
    EXPECT_EQ(PickNear(kOnOrange, kOrange, true), kOrange);
    ASSERT_TRUE(app->Close());
    EXPECT_NE(sandbox.ReadFile(L"tcr-reading.ini").value_or("").find("Colors=Stored\r\n"), std::string::npos);
}

TEST_F(ReadColorsTest, AColourOutsideSrgbIsClippedInItsCodesAndCopiedAsLabUnclipped) {
    TRegisteredProfile profile(ColordProfile(L"AdobeRGB1998.icc"), L"AdobeRGB1998.icc");
    ASSERT_TRUE(profile.Registered()) << "the profile could not be registered in the prefix";
    PatternWindow pattern(kSolidRect, [](int, int) { return kGreen; });
    sandbox.WriteFile(L"tcr-reading.ini", kSrgbReadingFile);
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    PickNear(POINT{kSolidRect.left + 50, kSolidRect.top + 50}, RGB(0, 255, 0));
    const std::string lab = CopyAs('L');
    double lightness = 0, a = 0, b = 0;
    ASSERT_EQ(std::sscanf(lab.c_str(), "lab(%lf%% %lf %lf)", &lightness, &a, &b), 3) << lab;
    EXPECT_NEAR(lightness, 83.2189, 0.5) << lab;
    EXPECT_NEAR(a, -129.0516, 0.5) << lab;
    EXPECT_NEAR(b, 87.1668, 0.5) << lab;
    ASSERT_TRUE(app->Close());
}

std::string Lower(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string ReadBytes(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

// A file of the test's own, registered as the monitor's profile.
struct BadProfile {
    const char* What;
    std::string Bytes;
    const char* Says;
};

std::vector<BadProfile> BadProfiles() {
    std::string cmyk = ReadBytes(ColordProfile(L"sRGB.icc"));
    if (cmyk.size() > 20) cmyk.replace(12, 8, "prtrCMYK");  // a printer's CMYK profile, as its header says
    return {{"damaged", std::string(3000, 'x'), " is damaged"},
            {"a printer's CMYK profile", cmyk, " is for a printer in CMYK, not for an RGB display"}};
}

TEST_F(ReadColorsTest, AProfileThatCannotBeUsedIsToldOnceAndTheStoredValuesStand) {
    PatternWindow pattern(kSolidRect, Columns);
    for (const BadProfile& bad : BadProfiles()) {
        SCOPED_TRACE(bad.What);
        sandbox.WriteFile(L"bad.icc", bad.Bytes);
        TRegisteredProfile profile(sandbox.PathOf(L"bad.icc"), L"TinctoraTestBad.icc");
        ASSERT_TRUE(profile.Registered()) << "the profile could not be registered in the prefix";
        sandbox.WriteFile(L"tcr-reading.ini", kSrgbReadingFile);
        Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());

        // The first Start tells why the profile cannot be used, then picks as stored.
        Click(Panel(layout::kStartStop));
        HWND box = app->WaitForMessageBox();
        ASSERT_NE(box, nullptr) << "no message at Start";
        // Wine names the colour folder in lower case.
        EXPECT_EQ(Lower(Tinctora::MessageBoxText(box)),
                  Lower("The display profile " + Narrow(profile.Path()) + bad.Says +
                        ", so colors are read as stored on the screen."));
        ASSERT_TRUE(Tinctora::DismissMessageBox(box));
        ASSERT_TRUE(WaitUntil([&] { return Picking(); })) << "Start did not go on after the message";
        ASSERT_NO_FATAL_FAILURE(WaitForCaptureSurface(kOnOrange));
        EXPECT_TRUE(MoveUntil(kOnOrange, [&] { return Field(6) == HtmlCode(kOrange); }))
            << "the HTML field shows " << Field(6);
        EXPECT_EQ(Fields(), ExpectedCodes(kOrange));
        ASSERT_NO_FATAL_FAILURE(StopPickingAt(kOnOrange));

        // The next Start, with the same file, says nothing more.
        EXPECT_EQ(PickNear(kOnRed, kRed), kRed);
        EXPECT_FALSE(MessageBoxShown());
        ASSERT_TRUE(app->Close());
    }
}

TEST_F(ReadColorsTest, WithNoProfileOrAnSrgbOneTheSrgbReadingShowsTheStoredValues) {
    PatternWindow pattern(kSolidRect, Columns);
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "colord's sRGB profile" : "no profile registered");
        std::optional<TRegisteredProfile> profile;
        if (registered) {
            profile.emplace(ColordProfile(L"sRGB.icc"), L"TinctoraTestSrgb.icc");
            ASSERT_TRUE(profile->Registered());
        }
        sandbox.WriteFile(L"tcr-reading.ini", kSrgbReadingFile);
        Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
        EXPECT_EQ(PickNear(kOnOrange, kOrange), kOrange);
        EXPECT_EQ(Fields(), ExpectedCodes(kOrange));
        EXPECT_FALSE(MessageBoxShown());
        EXPECT_EQ(HtmlFieldDescription(), "");
        ASSERT_TRUE(app->Close());
    }
}

}  // namespace
}  // namespace e2e
