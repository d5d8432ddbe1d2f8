// Reading colours through the display's profile with the system's colour engine (Wine's mscms,
// which has LittleCMS inside): the profile found for a monitor, the conversion both ways, the
// colours sRGB cannot hold, a bad profile's one message, and the advanced colour state, which
// Wine does not report and is tested through the calls handed in. Expected colours come from
// LittleCMS's transicc, with the command beside each; Wine's sRGB profile differs from the one
// transicc builds in by up to 1 in a channel.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "core/Error.h"
#include "support/RegisteredProfile.h"
#include "sys/DisplayConfig.h"
#include "sys/DisplayProfile.h"
#include "sys/DisplayProfiles.h"
#include "sys/ExeDirectory.h"
#include "sys/FileLines.h"
#include "sys/ProfileConversion.h"
#include "win/Handles.h"

namespace {

using support::ColordProfile;
using support::TRegisteredProfile;

// #RRGGBB as the colour value 0x00BBGGRR that the program passes around.
constexpr std::uint32_t Web(std::uint32_t rrggbb) {
    // Red and blue change places and green stays: 0xE6770D becomes 0x0D77E6.
    return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

// The way back from Web: red is read from the lowest byte, so 0x0D77E6 prints as #E6770D. The top
// byte is left out.
std::string WebText(std::uint32_t color) {
    // Room for the # sign, six hex digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
    return text;
}

// Each channel within `tolerance` of the expected one.
testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    // The shifts 0, 8 and 16 visit red, green and blue; the top byte is not compared. Both
    // channels become int before the subtraction, since an unsigned difference below zero would
    // wrap round.
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) >
            tolerance) {
            return testing::AssertionFailure()
                   << WebText(actual) << " is not within " << tolerance << " of " << WebText(expected);
        }
    }
    return testing::AssertionSuccess();
}

HMONITOR PrimaryMonitor() { return MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY); }

// The length is compared first, because the subtraction below would wrap for a text shorter than
// the ending. The TRUE argument ignores case, as Windows does for file names.
bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() &&
           CompareStringOrdinal(text.c_str() + text.size() - end.size(), -1, end.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// A file of the test's own in the temporary folder, removed with the object.
class TTemporaryFile {
public:
    // Only works out the path and creates nothing, so a test can leave the file missing or put a
    // folder there. The process id in the name keeps two test programs running at once from using
    // the same file.
    explicit TTemporaryFile(const std::wstring& name) {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        m_path = folder + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
    }
    ~TTemporaryFile() {
        // The path may hold a folder, a file or nothing. The call that does not fit what is there
        // fails and changes nothing, so both are made without asking which applies.
        RemoveDirectoryW(m_path.c_str());
        DeleteFileW(m_path.c_str());
    }
    bool Write(const std::string& bytes) const {
        // CREATE_ALWAYS empties a file that is already there, so a second Write replaces the
        // contents rather than adding to them.
        KernelHandle file = OwnFile(
            CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        return file && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size();
    }
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

std::string FileBytes(const std::wstring& path) {
    std::string bytes;
    // Asks for up to 1,048,576 bytes and does not look at the outcome, so a test that depends on
    // the contents has to check the size itself.
    ReadFileStart(path, 1 << 20, bytes);
    return bytes;
}

// The order matters: the fallback to sRGB can only be seen before a profile is registered. The
// second lookup then has to name the registered file instead.
TEST(DisplayProfile, UnderWineTheRegisteredProfileIsTheMonitorsElseSrgb) {
    // Wine has no ColorProfileGetDisplayDefault, and its WcsGetDefaultColorProfileSize fails, so
    // the profile comes from GetICMProfileW; its WcsGetDefaultColorProfile raises an exception,
    // which asking it would have shown here.
    const std::optional<std::wstring> none = MonitorProfilePath(PrimaryMonitor());
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(EndsWith(*none, L"\\sRGB Color Space Profile.icm")) << PathText(*none);

    // A named object, so that the registration is still held when the second lookup runs.
    TRegisteredProfile swapped(ColordProfile(L"SwappedRedAndGreen.icc"), L"SwappedRedAndGreen.icc");
    ASSERT_TRUE(swapped.Registered());
    const std::optional<std::wstring> registered = MonitorProfilePath(PrimaryMonitor());
    ASSERT_TRUE(registered.has_value());
    EXPECT_TRUE(EndsWith(*registered, L"\\SwappedRedAndGreen.icc")) << PathText(*registered);
}

// Stand-ins for the system's calls, which write down what was asked.
struct TLookupLog {
    // One global holds both the answers the fakes give and the record of what they were asked,
    // because plain function pointers carry no context. Calls keeps the order of the questions.
    std::vector<std::string> Calls;
    // The result FakeDisplayDefault returns. With a failure it hands out no name.
    HRESULT DisplayDefault = E_FAIL;
    const wchar_t* DisplayDefaultName = L"";
    // The adapter and source that FakeDisplayDefault was passed. They stay zero when it is not
    // called.
    LUID Adapter{};
    UINT32 Source = 0;
    // Only the result of the size call; FakeWcsSize fills in a size even when this is FALSE.
    BOOL WcsSize = FALSE;
    const wchar_t* WcsName = L"";
    BOOL Icm = FALSE;
    const wchar_t* IcmName = L"";
    const wchar_t* DisplayConfigDevice = L"";  // the GDI device whose path the stand-in reports
    DISPLAYCONFIG_GET_ADVANCED_COLOR_INFO AdvancedColor{};
    // Anything but ERROR_SUCCESS makes the advanced colour request fail before its value is filled
    // in.
    LONG AdvancedColorResult = ERROR_SUCCESS;
} lookup;

HRESULT WINAPI FakeDisplayDefault(WCS_PROFILE_MANAGEMENT_SCOPE, LUID adapter, UINT32 source, COLORPROFILETYPE type,
                                  COLORPROFILESUBTYPE subtype, LPWSTR* name) {
    // Logged before the result is decided, so a lookup that fails still appears in the list.
    lookup.Calls.push_back("ColorProfileGetDisplayDefault");
    lookup.Adapter = adapter;
    lookup.Source = source;
    EXPECT_EQ(type, CPT_ICC);
    EXPECT_EQ(subtype, 7) << "the subtype of a display's standard colour mode";
    if (FAILED(lookup.DisplayDefault)) return lookup.DisplayDefault;
    // The size counts bytes and includes the null: "new.icm" has 7 characters, so (7 + 1) * 2 =
    // 16. The name is returned in a LocalAlloc block because the caller of the real function frees
    // it with LocalFree.
    const std::size_t bytes = (wcslen(lookup.DisplayDefaultName) + 1) * sizeof(wchar_t);
    *name = static_cast<LPWSTR>(LocalAlloc(LMEM_FIXED, bytes));
    std::memcpy(*name, lookup.DisplayDefaultName, bytes);
    return S_OK;
}

BOOL WINAPI FakeWcsSize(WCS_PROFILE_MANAGEMENT_SCOPE, PCWSTR device, COLORPROFILETYPE, COLORPROFILESUBTYPE, DWORD,
                        PDWORD bytes) {
    lookup.Calls.push_back("WcsGetDefaultColorProfileSize");
    EXPECT_NE(device, nullptr) << "a monitor's default, not the system's";
    *bytes = static_cast<DWORD>((wcslen(lookup.WcsName) + 1) * sizeof(wchar_t));
    // The size has been written by now whatever the result is, so the lookup has to go by the
    // result and not by a size that looks usable.
    return lookup.WcsSize;
}

BOOL WINAPI FakeWcs(WCS_PROFILE_MANAGEMENT_SCOPE, PCWSTR, COLORPROFILETYPE, COLORPROFILESUBTYPE, DWORD, DWORD bytes,
                    LPWSTR name) {
    lookup.Calls.push_back("WcsGetDefaultColorProfile");
    // The limit is in bytes. "wcs.icc" needs 16, so a caller that passed its 8 characters instead
    // would be refused.
    if (bytes < (wcslen(lookup.WcsName) + 1) * sizeof(wchar_t)) return FALSE;
    wcscpy(name, lookup.WcsName);
    return TRUE;
}

BOOL WINAPI FakeIcm(HDC dc, LPDWORD length, LPWSTR name) {
    lookup.Calls.push_back("GetICMProfileW");
    EXPECT_NE(dc, nullptr);
    if (!lookup.Icm) return FALSE;
    // Here the length counts characters, unlike the byte counts of the Wcs calls. wcsncpy writes
    // exactly that many, filling up with nulls, so the caller must pass the real capacity of its
    // buffer.
    wcsncpy(name, lookup.IcmName, *length);
    return TRUE;
}

// This call is not logged, which is why the expected lists in the cases do not mention it. Its
// folder is what turns a bare name such as new.icm into a whole path.
BOOL WINAPI FakeColorDirectory(PCWSTR, PWSTR folder, PDWORD bytes) {
    const wchar_t kFolder[] = L"C:\\colors";
    // sizeof covers the 9 characters and the null, so 20 bytes are needed.
    if (*bytes < sizeof kFolder) return FALSE;
    wcscpy(folder, kFolder);
    return TRUE;
}

// The two paths announced here must match the two entries FakeQuery fills in, since FakeQuery does
// not look at the count it is given.
LONG WINAPI FakeBufferSizes(UINT32, UINT32* paths, UINT32* modes) {
    *paths = 2;
    *modes = 0;
    return ERROR_SUCCESS;
}

// Two active paths: the second's source is the device the log names.
LONG WINAPI FakeQuery(UINT32, UINT32* pathCount, DISPLAYCONFIG_PATH_INFO* paths, UINT32* modeCount,
                      DISPLAYCONFIG_MODE_INFO*, DISPLAYCONFIG_TOPOLOGY_ID*) {
    for (UINT32 i = 0; i < 2; ++i) {
        paths[i] = DISPLAYCONFIG_PATH_INFO{};
        paths[i].sourceInfo.adapterId = LUID{7, 0};
        // The sources get the ids 2 and 3 and the targets 20 and 21. With all four different, a
        // lookup that mixes up source and target, or simply takes the first path, is noticed.
        paths[i].sourceInfo.id = 2 + i;
        paths[i].targetInfo.adapterId = LUID{7, 0};
        paths[i].targetInfo.id = 20 + i;
    }
    *pathCount = 2;
    *modeCount = 0;
    return ERROR_SUCCESS;
}

// The header is the first member of each request structure, so once its type is known the pointer
// can be cast to the whole structure.
LONG WINAPI FakeDeviceInfo(DISPLAYCONFIG_DEVICE_INFO_HEADER* header) {
    if (header->type == DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME) {
        auto* source = reinterpret_cast<DISPLAYCONFIG_SOURCE_DEVICE_NAME*>(header);
        // Source 3 belongs to the second path and bears the name the case chose; source 2 gets
        // another name, so that the search has to go past the first path.
        wcscpy(source->viewGdiDeviceName, header->id == 3 ? lookup.DisplayConfigDevice : L"\\\\.\\DISPLAY9");
        return ERROR_SUCCESS;
    }
    if (header->type == DISPLAYCONFIG_DEVICE_INFO_GET_ADVANCED_COLOR_INFO) {
        // HDR belongs to the target, not the source: 21 is the target id on the same path as
        // source 3.
        EXPECT_EQ(header->id, 21u) << "the target of the monitor's path";
        if (lookup.AdvancedColorResult != ERROR_SUCCESS) return lookup.AdvancedColorResult;
        auto* color = reinterpret_cast<DISPLAYCONFIG_GET_ADVANCED_COLOR_INFO*>(header);
        // Only the value is copied, because copying the whole structure would overwrite the
        // caller's header.
        color->value = lookup.AdvancedColor.value;
        return ERROR_SUCCESS;
    }
    return ERROR_NOT_SUPPORTED;
}

// These calls answer from the global log, so a case has to fill the log in before it uses them.
const TDisplayConfigCalls kFakeDisplayConfig{FakeBufferSizes, FakeQuery, FakeDeviceInfo};

// Each case fixes which calls succeed, then checks both the path found and the exact list of
// calls. A question too many or in the wrong order fails the test even when the path is right.
TEST(DisplayProfile, IsAskedOfEachWayInTurnTheWcsNameOnlyWhenItsSizeIsKnown) {
    const std::wstring device = MonitorDevice(PrimaryMonitor());
    ASSERT_FALSE(device.empty());
    const TProfileLookupCalls all{FakeDisplayDefault, FakeWcsSize,        FakeWcs, FakeIcm,
                                  FakeColorDirectory, &kFakeDisplayConfig};
    TProfileLookupCalls older = all;  // before Windows 10 build 20348, and Wine
    // A null pointer means that the system lacks the function. The cases using this table still
    // set S_OK for it, so an answer taken from it would show in the path.
    older.ColorProfileGetDisplayDefault = nullptr;

    const struct {
        const char* What;
        // A reference to one of the two tables above, which both outlive the cases.
        const TProfileLookupCalls& Calls;
        HRESULT DisplayDefault;
        BOOL WcsSize;
        BOOL Icm;
        std::vector<std::string> Asked;
        std::optional<std::wstring> Path;
    } cases[] = {
        {"the display's default", all, S_OK, TRUE, TRUE, {"ColorProfileGetDisplayDefault"}, L"C:\\colors\\new.icm"},
        {"no display default: the device's",
         all,
         E_FAIL,
         TRUE,
         TRUE,
         {"ColorProfileGetDisplayDefault", "WcsGetDefaultColorProfileSize", "WcsGetDefaultColorProfile"},
         L"C:\\colors\\wcs.icc"},
        {"an older system: the device's",
         older,
         S_OK,
         TRUE,
         TRUE,
         {"WcsGetDefaultColorProfileSize", "WcsGetDefaultColorProfile"},
         L"C:\\colors\\wcs.icc"},
        {"no size: the name is not asked, the DC's profile is",
         older,
         S_OK,
         FALSE,
         TRUE,
         {"WcsGetDefaultColorProfileSize", "GetICMProfileW"},
         L"D:\\profiles\\dc.icm"},
        {"none", all, E_FAIL, FALSE, FALSE,
         std::vector<std::string>{"ColorProfileGetDisplayDefault", "WcsGetDefaultColorProfileSize", "GetICMProfileW"},
         std::nullopt},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        // A fresh log for each case; otherwise the calls of the case before would still be in the
        // list and the comparison would fail.
        lookup = TLookupLog{};
        lookup.DisplayDefault = example.DisplayDefault;
        lookup.DisplayDefaultName = L"new.icm";
        lookup.WcsSize = example.WcsSize;
        lookup.WcsName = L"wcs.icc";
        lookup.Icm = example.Icm;
        lookup.IcmName = L"D:\\profiles\\dc.icm";
        // Gives source 3 the primary monitor's real device name, which makes the second path the
        // one to find. The log keeps only the pointer, so the string must outlive the lookup.
        lookup.DisplayConfigDevice = device.c_str();
        // Names without a folder are expected under C:\colors, while the DC's profile is already a
        // whole path and has to come back unchanged.
        EXPECT_EQ(MonitorProfilePath(PrimaryMonitor(), example.Calls), example.Path);
        EXPECT_EQ(lookup.Calls, example.Asked);
        // Without this function nothing records an adapter or a source, and both would still be
        // zero.
        if (example.Calls.ColorProfileGetDisplayDefault) {
            EXPECT_EQ(lookup.Adapter.LowPart, 7u);
            EXPECT_EQ(lookup.Source, 3u) << "the source of the monitor's own path";
        }
    }
}

// HDR is expected only when advanced colour is on, wide colour is not enforced, the request
// succeeds and the path found is the monitor's own. Each case after the first breaks one of these
// conditions.
TEST(AdvancedColor, HdrIsSaidWhereTheSystemReportsItAndNowhereElse) {
    const std::wstring device = MonitorDevice(PrimaryMonitor());
    // The flags are bit fields that share their storage with the value FakeDeviceInfo copies:
    // supported is 1, enabled 2 and wide colour enforced 4. So info(true, false) gives 3 and
    // info(true, true) gives 7.
    auto info = [](bool enabled, bool wideColorEnforced) {
        DISPLAYCONFIG_GET_ADVANCED_COLOR_INFO color{};
        color.advancedColorSupported = 1;
        color.advancedColorEnabled = enabled;
        color.wideColorEnforced = wideColorEnforced;
        return color;
    };
    const struct {
        const char* What;
        DISPLAYCONFIG_GET_ADVANCED_COLOR_INFO Color;
        LONG Result;
        const wchar_t* Device;
        bool Hdr;
    } cases[] = {
        {"advanced colour on", info(true, false), ERROR_SUCCESS, device.c_str(), true},
        {"advanced colour off", info(false, false), ERROR_SUCCESS, device.c_str(), false},
        {"the wide colour of an SDR display", info(true, true), ERROR_SUCCESS, device.c_str(), false},
        {"a system that does not know the request", info(true, false), ERROR_NOT_SUPPORTED, device.c_str(), false},
        {"another monitor in HDR", info(true, false), ERROR_SUCCESS, L"\\\\.\\DISPLAY5", false},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        lookup = TLookupLog{};
        lookup.AdvancedColor = example.Color;
        lookup.AdvancedColorResult = example.Result;
        // In the last case source 3 is called DISPLAY5 and source 2 DISPLAY9, so no path is meant
        // to match the monitor, and the HDR answer set in the log must not be used for it.
        lookup.DisplayConfigDevice = example.Device;
        EXPECT_EQ(MonitorShowsHdr(PrimaryMonitor(), &kFakeDisplayConfig), example.Hdr);
    }
    EXPECT_FALSE(MonitorShowsHdr(PrimaryMonitor(), nullptr)) << "a system without the calls";
    // Wine's own calls know the monitor's path but not the advanced colour request.
    ASSERT_NE(SystemDisplayConfig(), nullptr);
    // Checked first so that the false below comes from the colour request and not from a path that
    // was not found.
    EXPECT_TRUE(DisplayPathOf(device, *SystemDisplayConfig()).has_value());
    EXPECT_FALSE(MonitorShowsHdr(PrimaryMonitor()));
}

// echo "R G B" | transicc -n -s -t 1 -i SwappedRedAndGreen.icc -o '*sRGB' and, back,
// echo "R G B" | transicc -n -s -t 1 -i '*sRGB' -o SwappedRedAndGreen.icc
TEST(ProfileConversion, SwappedRedAndGreenSwapsThemBothWaysAndGreysStayGrey) {
    const TProfileConversion swapped(ColordProfile(L"SwappedRedAndGreen.icc"));
    EXPECT_EQ(swapped.Description(), "Swapped Red and Green");
    EXPECT_FALSE(swapped.IsSrgb());
    const struct {
        std::uint32_t Stored;
        std::uint32_t Srgb;  // transicc: "1.4059 255.0000 0.2741", "119.0791 230.0050 13.1861"
    } cases[] = {{Web(0xFF0000), Web(0x01FF00)}, {Web(0xE6770D), Web(0x77E60D)}, {Web(0x0000FF), Web(0x0000FF)}};
    for (const auto& example : cases) {
        SCOPED_TRACE(WebText(example.Stored));
        // Stored red 0xFF0000 has to come out as 0x01FF00, give or take 1 in each channel.
        EXPECT_TRUE(Near(swapped.ToSrgb(example.Stored), example.Srgb, 1));
        // The way back starts from the rounded sRGB colour, so it too is allowed a difference of
        // 1.
        EXPECT_TRUE(Near(swapped.ToDisplay(example.Srgb), example.Stored, 1));
        const std::optional<TUnclippedColor> unclipped = swapped.Unclipped(example.Stored);
        ASSERT_TRUE(unclipped.has_value());
        // Pure red and pure blue land on the very edge of sRGB, with a channel at 255, and that
        // still counts as inside.
        EXPECT_FALSE(unclipped->OutsideSrgb);
    }
    // The colour part is red, 0x0000FF, and 0xFF lies above it in the top byte. The conversion
    // must change only the lower three bytes.
    EXPECT_EQ(swapped.ToSrgb(0xFF0000FF) >> 24, 0xFFu) << "the top byte is passed on";
    for (std::uint32_t level = 0; level < 256; ++level) {
        SCOPED_TRACE(level);
        // Multiplying by 0x010101 repeats the level in all three channels: 0x80 gives 0x808080.
        const std::uint32_t grey = level * 0x010101u;
        const std::uint32_t srgb = swapped.ToSrgb(grey);
        // Equal channels are required exactly, while the level itself may be off by 1. For level
        // 0x80 the result 0x7F7F7F passes but 0x7F7F80 does not, as it would tint a grey.
        EXPECT_EQ(srgb, (srgb & 0xFF) * 0x010101u) << WebText(srgb) << " is no grey";
        EXPECT_TRUE(Near(srgb, grey, 1));
        EXPECT_TRUE(Near(swapped.ToDisplay(grey), grey, 1));
    }
}

TEST(ProfileConversion, AdobeRgbGreenIsClippedToSrgbAndNamedOutsideWithItsUnclippedLab) {
    const TProfileConversion adobe(ColordProfile(L"AdobeRGB1998.icc"));
    EXPECT_EQ(adobe.Description(), "Compatible with Adobe RGB (1998)");
    EXPECT_FALSE(adobe.IsSrgb());
    const struct {
        std::uint32_t Stored;
        std::uint32_t Srgb;
        bool Outside;
        TVector3 Lab;
    } cases[] = {
        // echo "0 255 0" | transicc -n -s -t 1 -i AdobeRGB1998.icc -o '*sRGB' gives 0 255 0;
        // echo "0 255 0" | transicc -n -t 1 -i AdobeRGB1998.icc -o '*Lab' gives 83.2189 -129.0516 87.1668
        {Web(0x00FF00), Web(0x00FF00), true, {83.2189, -129.0516, 87.1668}},
        // "200 60 40": 231.4857 57.4028 33.9689 and 52.8768 65.9207 55.0908
        {Web(0xC83C28), Web(0xE73922), false, {52.8768, 65.9207, 55.0908}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(WebText(example.Stored));
        // Clipping hides the loss: Adobe green and sRGB green are both stored as 0 255 0, so this
        // result alone cannot tell that the colour lies outside.
        EXPECT_TRUE(Near(adobe.ToSrgb(example.Stored), example.Srgb, 1));
        const std::optional<TUnclippedColor> unclipped = adobe.Unclipped(example.Stored);
        ASSERT_TRUE(unclipped.has_value());
        // The second colour converts to about 231, 57 and 34, all between 0 and 255, so it counts
        // as inside although the profile is a wider one.
        EXPECT_EQ(unclipped->OutsideSrgb, example.Outside);
        // The Lab values must come from the colour before clipping; for the green, the clipped
        // colour would be far from the expected -129 in the second coordinate.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(unclipped->Lab[i], example.Lab[i], 0.5) << i;
    }
}

TEST(ProfileConversion, AProfileOfSrgbChangesNothing) {
    // Wine's own sRGB profile (what GetICMProfileW names when none is registered), and colord's,
    // whose colours differ from Wine's by up to 1 in a channel.
    const std::optional<std::wstring> wines = MonitorProfilePath(PrimaryMonitor());
    ASSERT_TRUE(wines.has_value());
    // The braces make a list of string copies that lives until the loop ends, so the reference
    // stays valid although ColordProfile returns its path by value.
    for (const std::wstring& path : {*wines, ColordProfile(L"sRGB.icc")}) {
        SCOPED_TRACE(PathText(path));
        const TProfileConversion srgb(path);
        // Both files have to be recognised although their colours differ slightly.
        EXPECT_TRUE(srgb.IsSrgb());
        EXPECT_TRUE(Near(srgb.ToSrgb(Web(0xE6770D)), Web(0xE6770D), 1));
    }
}

TEST(ProfileConversion, AProfileThatCannotBeUsedGivesOneMessageNamingIt) {
    const std::string srgb = FileBytes(ColordProfile(L"sRGB.icc"));
    // Makes sure that the replacements at offsets 12 and 128 fall inside the data; an unreadable
    // source file stops the test here.
    ASSERT_GT(srgb.size(), 200u);
    std::string cmyk = srgb;
    // In an ICC header bytes 12 to 15 hold the device class and 16 to 19 the colour space, so one
    // replacement of eight bytes sets both.
    cmyk.replace(12, 8, "prtrCMYK");         // a printer's CMYK profile, as its header says
    std::string cut = srgb.substr(0, 1000);  // its header states the whole length
    std::string tags = srgb;
    // The tag count follows the 128-byte header with its high byte first, so these bytes read as
    // 2,147,483,647 tags.
    tags.replace(128, 4, "\x7F\xFF\xFF\xFF");  // a tag count far beyond the file
    // What is put at the path before the profile is opened; None leaves the path empty.
    enum TMade { None, Folder, File };
    const struct {
        const char* What;
        TMade Made;
        std::string Bytes;
        const char* Says;
    } cases[] = {
        {"missing", None, "", "was not found"},
        {"a folder", Folder, "", "could not be read ("},
        {"empty", File, "", "is damaged"},
        {"not a profile", File, std::string(3000, 'x'), "is damaged"},
        {"cut short", File, cut, "is damaged"},
        {"a damaged tag table", File, tags, "is damaged"},
        {"a printer's CMYK profile", File, cmyk, "is for a printer in CMYK, not for an RGB display"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        // Made anew in each round, so whatever one case left at the path is removed before the
        // next case uses the same name.
        const TTemporaryFile file(L"display.icc");
        if (example.Made == Folder) {
            ASSERT_TRUE(CreateDirectoryW(file.Path().c_str(), nullptr));
        } else if (example.Made == File) {
            ASSERT_TRUE(file.Write(example.Bytes));
        }
        try {
            const TProfileConversion conversion(file.Path());
            // Reached only when the constructor accepts the file, which is a failure in all these
            // cases.
            ADD_FAILURE() << "no message";
        } catch (const EError& error) {
            const std::string start = "The display profile " + PathText(file.Path()) + " " + example.Says;
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The middle is left open because a read failure adds details after its bracket.
            EXPECT_EQ(message.rfind(start, 0), 0u) << message;
            const std::string end = ", so colors are read as stored on the screen.";
            // The smaller of the two sizes keeps the subtraction from wrapping. A message shorter
            // than the ending is then compared whole and fails with a readable difference instead
            // of an exception from substr.
            EXPECT_EQ(message.substr(message.size() - std::min(message.size(), end.size())), end) << message;
        }
    }
}

// One object goes through a sequence of looks, and each step relies on the state the step before
// left behind, so the steps cannot be reordered or run alone.
TEST(DisplayProfiles, EachMonitorReadsThroughItsOwnProfileKeptWhileItsFileStaysTheSame) {
    const TTemporaryFile left(L"left.icc");
    ASSERT_TRUE(left.Write(FileBytes(ColordProfile(L"SwappedRedAndGreen.icc"))));
    const std::wstring right = ColordProfile(L"AdobeRGB1998.icc");
    // Made-up handles: the callbacks below only compare them or look them up in the map.
    const HMONITOR leftMonitor = reinterpret_cast<HMONITOR>(1), rightMonitor = reinterpret_cast<HMONITOR>(2),
                   bareMonitor = reinterpret_cast<HMONITOR>(3);
    // The callbacks read this map by reference, so a later change to it is seen by the next
    // Refresh. The bare monitor has no entry on purpose.
    std::map<HMONITOR, std::wstring> paths{{leftMonitor, left.Path()}, {rightMonitor, right}};
    TDisplayProfiles profiles(TMonitorSource{[&] {
                                                 return std::vector<std::pair<HMONITOR, TScreenRect>>{
                                                     {leftMonitor, {0, 0, 1280, 1024}},
                                                     {rightMonitor, {1280, 0, 3200, 1080}},
                                                     {bareMonitor, {-800, 0, 0, 600}}};
                                             },
                                             [&](HMONITOR monitor) -> std::optional<std::wstring> {
                                                 // Asked with count first, because the index operator
                                                 // would add an empty path for the bare monitor
                                                 // instead of reporting that it has none.
                                                 if (!paths.count(monitor)) return std::nullopt;
                                                 return paths[monitor];
                                             },
                                             [&](HMONITOR monitor) { return monitor == rightMonitor; }});
    EXPECT_EQ(profiles.At(TScreenPoint{10, 10}), nullptr) << "nothing is known before the first look";

    EXPECT_EQ(profiles.Refresh(), std::vector<std::string>{});
    // The right and bottom edges are exclusive: 1279, 1023 is the last pixel of the left monitor,
    // and x = 1280 already belongs to the right one.
    const TMonitorReading* onLeft = profiles.At(TScreenPoint{1279, 1023});
    const TMonitorReading* onRight = profiles.At(TScreenPoint{1280, 0});
    const TMonitorReading* onBare = profiles.At(TScreenPoint{-800, 599});
    ASSERT_TRUE(onLeft && onRight && onBare);
    ASSERT_TRUE(onLeft->Conversion && onRight->Conversion);
    EXPECT_TRUE(Near(onLeft->Conversion->ToSrgb(Web(0xFF0000)), Web(0x00FF00), 1));
    EXPECT_EQ(onRight->Conversion->Description(), "Compatible with Adobe RGB (1998)");
    EXPECT_FALSE(onLeft->Hdr);
    EXPECT_TRUE(onRight->Hdr);
    // A monitor without a profile still has a reading, only with no conversion in it. A null
    // reading means that no monitor is known at that point.
    EXPECT_EQ(onBare->Conversion, nullptr);
    EXPECT_EQ(onBare->ProfilePath, L"");
    // x = -1 is within the bare monitor's columns, but that monitor ends at y = 600, and the left
    // one starts at x = 0.
    EXPECT_EQ(profiles.At(TScreenPoint{-1, 700}), nullptr) << "a gap between monitors";

    // A second Start with the same files keeps the same transforms.
    const auto leftConversion = onLeft->Conversion, rightConversion = onRight->Conversion;
    EXPECT_EQ(profiles.Refresh(), std::vector<std::string>{});
    // Compares the pointers, not the colours, so a second conversion made from the same file would
    // fail here.
    EXPECT_EQ(profiles.At(TScreenPoint{10, 10})->Conversion, leftConversion);
    EXPECT_EQ(profiles.At(TScreenPoint{1300, 10})->Conversion, rightConversion);

    // A file damaged since: its message once, the stored values until it is mended.
    ASSERT_TRUE(left.Write("damaged"));
    const std::vector<std::string> messages = profiles.Refresh();
    // Stops the test unless there is exactly one message, since the lines below read messages[0].
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(PathText(left.Path()) + " is damaged"), std::string::npos) << messages[0];
    EXPECT_EQ(profiles.At(TScreenPoint{10, 10})->Conversion, nullptr);
    // The reading keeps the text, so the reason can still be looked up after Refresh has stopped
    // reporting it.
    EXPECT_EQ(profiles.At(TScreenPoint{10, 10})->Problem, messages[0]);
    EXPECT_EQ(profiles.Refresh(), std::vector<std::string>{}) << "the same damage is not told twice";
    // The damage to the left monitor's file must not cost the right monitor its conversion.
    EXPECT_EQ(profiles.At(TScreenPoint{1300, 10})->Conversion, rightConversion);

    // Mended: read through again, with transforms made for the new file.
    ASSERT_TRUE(left.Write(FileBytes(ColordProfile(L"SwappedRedAndGreen.icc"))));
    EXPECT_EQ(profiles.Refresh(), std::vector<std::string>{});
    ASSERT_NE(profiles.At(TScreenPoint{10, 10})->Conversion, nullptr);
    // The mended file has the same bytes as the first one, yet a new conversion is expected: the
    // one dropped when the file was damaged does not come back.
    EXPECT_NE(profiles.At(TScreenPoint{10, 10})->Conversion, leftConversion);

    // Both monitors with one profile: opened once for both.
    paths[leftMonitor] = right;
    EXPECT_EQ(profiles.Refresh(), std::vector<std::string>{});
    // The left monitor now gets the very object the right one already had, so conversions are
    // shared by profile file and not kept apart for each monitor.
    EXPECT_EQ(profiles.At(TScreenPoint{10, 10})->Conversion, rightConversion);
}

}  // namespace
