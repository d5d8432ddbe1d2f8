// The About dialog and the help images.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Fixture.h"
#include "HotKeys.h"

namespace e2e {
namespace {

constexpr COLORREF kClientGrey = RGB(240, 240, 240);

// A visible top-level window of any process with the given title.
HWND FindTopLevel(const std::string& title) {
    return FindProcessWindow(kAnyProcess, [&](HWND window) { return WindowText(window) == title; });
}

// A whole file's bytes, or nothing when it cannot be read.
std::string ReadAll(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

POINT InDialog(HWND dialog, int x, int y) {
    POINT point{x, y};
    ClientToScreen(dialog, &point);
    return point;
}

// Whether any pixel of a rectangle of the dialog's client area has the colour, or (with
// `other`) differs from it.
bool AnyPixel(HWND dialog, RECT area, COLORREF color, bool other = false) {
    const POINT topLeft = InDialog(dialog, area.left, area.top);
    const std::vector<COLORREF> shown =
        ScreenArea(RECT{topLeft.x, topLeft.y, topLeft.x + area.right - area.left, topLeft.y + area.bottom - area.top});
    return std::any_of(shown.begin(), shown.end(), [&](COLORREF pixel) { return (pixel == color) != other; });
}

class AboutHelpTest : public TinctoraTest {
protected:
    HWND OpenAbout() {
        // A click lands only once an earlier dialog has been closed and the window is enabled again.
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(app->Window()) && !app->WaitForWindow("About", 0ms); }))
            << "the picker window is not ready for a click";
        Click(Panel(layout::kAbout));
        HWND dialog = app->WaitForWindow("About");
        EXPECT_NE(dialog, nullptr) << "no About dialog";
        if (dialog) {
            EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }));
        }
        return dialog;
    }
    static bool Closed(HWND dialog) { return !IsWindow(dialog) || !IsWindowVisible(dialog); }
    static void CloseHelpWindow(HWND help) {
        PostMessageW(help, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(help) || !IsWindowVisible(help); }));
    }
};

TEST_F(AboutHelpTest, TheAboutDialogShowsIconNameAndLinksAndClosesOnEnterOrOK) {
    Launch();
    HWND dialog = OpenAbout();
    ASSERT_NE(dialog, nullptr);
    RECT window;
    GetWindowRect(dialog, &window);
    EXPECT_EQ(window.left, 289);
    EXPECT_EQ(window.top, 204);
    EXPECT_EQ(window.right - window.left, 389);
    EXPECT_EQ(window.bottom - window.top, 230);
    // Client panel at (1, 21): the icon, the bold name, and the two blue links.
    EXPECT_TRUE(AnyPixel(dialog, RECT{1 + 64, 21 + 24, 1 + 96, 21 + 56}, kClientGrey, true)) << "no icon";
    EXPECT_TRUE(AnyPixel(dialog, RECT{1 + 112, 21 + 33, 1 + 180, 21 + 46}, RGB(0, 0, 0))) << "no name";
    EXPECT_TRUE(AnyPixel(dialog, RECT{1 + 176, 21 + 80, 1 + 260, 21 + 93}, RGB(0, 0, 255))) << "no web-site link";
    EXPECT_TRUE(AnyPixel(dialog, RECT{1 + 176, 21 + 99, 1 + 260, 21 + 112}, RGB(0, 0, 255))) << "no e-mail link";
    // Escape, Space and letters do nothing; Enter closes.
    for (WORD key : {static_cast<WORD>(VK_ESCAPE), static_cast<WORD>(VK_SPACE), static_cast<WORD>('A')}) KeyPress(key);
    EXPECT_FALSE(WaitUntil([&] { return Closed(dialog); }, 500ms)) << "a key other than Enter closed the dialog";
    KeyPress(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return Closed(dialog); })) << "Enter did not close the dialog";

    dialog = OpenAbout();
    ASSERT_NE(dialog, nullptr);
    Click(InDialog(dialog, 1 + 75 + 48, 21 + 162 + 12));
    ASSERT_TRUE(WaitUntil([&] { return Closed(dialog); })) << "OK did not close the dialog";

    // The hot keys are back once the program has finished closing the dialog (it registers them
    // again after the dialog's window is gone): F6 starts a pick and ends it.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); })) << "the closed dialog was not destroyed";
    ASSERT_TRUE(ReturnedToMessageLoop(app->Window()));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app->Window(); }));
    ASSERT_TRUE(ReturnedToMessageLoop(app->Window()));
    ASSERT_TRUE(WaitUntil([] { return !HotKeyIsFree(VK_F6); })) << "F6 was not registered again";
    KeyPress(VK_F6);
    EXPECT_TRUE(WaitUntil([&] { return Picking(); })) << "F6 does nothing after the About dialog";
    KeyPress(VK_F6);
    EXPECT_TRUE(WaitUntil([&] { return !Picking(); }));
    ASSERT_TRUE(app->Close());
}

TEST_F(AboutHelpTest, TheHelpImagesOpenTheHelpFile) {
    Launch();
    Click(app->ClientToScreenPoint(layout::kHelpImage.x, layout::kHelpImage.y));
    HWND help = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (help = FindTopLevel("Tinctora Help")) != nullptr; }, 15000ms))
        << "no help window from the picker window";
    CloseHelpWindow(help);

    // From the Options dialog, which stays open.
    Click(Panel(layout::kOption));
    HWND options = app->WaitForWindow("Option");
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == options; })) << "the Options dialog is not in front";
    Click(InDialog(options, 1 + 347 + 9, 1 + 9));
    ASSERT_TRUE(WaitUntil([&] { return (help = FindTopLevel("Tinctora Help")) != nullptr; }, 15000ms))
        << "no help window from the Options dialog";
    EXPECT_TRUE(IsWindowVisible(options));
    CloseHelpWindow(help);
    const POINT cancel = InDialog(options, 1 + 219 + 48, 21 + 292 + 12);
    ASSERT_TRUE(WaitUntil([&] { return GetAncestor(WindowFromPoint(cancel), GA_ROOT) == options; }))
        << "the Options dialog's Cancel button is covered";
    Click(cancel);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options) || !IsWindowVisible(options); }));
    ASSERT_TRUE(app->Close());
}

// The Unix path of a Windows path, from Wine's own kernel32; empty when not under Wine.
std::string UnixPathOf(const std::wstring& path) {
    using UnixFileName = char*(CDECL*)(const wchar_t*);
    auto unixFileName = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixFileName) return {};
    char* unix = unixFileName(path.c_str());
    if (!unix) return {};
    std::string result = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

// While it lives, Wine's browser setting names `browser` (a Unix command), by default the stand-in
// beside the test program, a script that writes down each address it is asked to open.
class StandInBrowser {
public:
    explicit StandInBrowser(std::string browser = {}) {
        DeleteFileW(m_log.c_str());
        if (browser.empty()) browser = UnixPathOf(ProgramDirectory() + L"\\browser-standin.sh");
        if (browser.empty() || RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\WineBrowser", 0, nullptr, 0,
                                               KEY_ALL_ACCESS, nullptr, &m_key, nullptr) != ERROR_SUCCESS) {
            return;
        }
        DWORD size = static_cast<DWORD>(m_previous.size() * sizeof(wchar_t));
        if (RegQueryValueExW(m_key, L"Browsers", nullptr, nullptr, reinterpret_cast<BYTE*>(m_previous.data()), &size) ==
            ERROR_SUCCESS) {
            m_previous.resize(size / sizeof(wchar_t));
        } else {
            m_previous.clear();
        }
        SetBrowsers(Widen(browser));
    }
    ~StandInBrowser() {
        if (!m_key) return;
        if (m_previous.empty()) RegDeleteValueW(m_key, L"Browsers");
        else SetBrowsers(m_previous);
        RegCloseKey(m_key);
    }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    // False where Wine's browser setting means nothing: not under Wine.
    bool Named() const { return m_key != nullptr; }
    // The addresses asked for so far, one a line.
    std::string Opened() const { return ReadAll(m_log); }

private:
    void SetBrowsers(const std::wstring& value) {
        RegSetValueExW(m_key, L"Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }

    const std::wstring m_log = ProgramDirectory() + L"\\browser-standin.sh.log";
    HKEY m_key = nullptr;
    std::wstring m_previous = std::wstring(1024, L'\0');
};

// Wine's help viewer shows blank pages here: with the manual's HTML pages beside the program, the
// help image opens the first page in the desktop's browser instead.
TEST_F(AboutHelpTest, UnderWineTheHelpImageOpensTheManualPageInTheBrowser) {
    StandInBrowser browser;
    if (!browser.Named()) GTEST_SKIP() << "the browser is Wine's choice only under Wine";
    // The release as a user unpacks it, manual/ and all.
    Sandbox release(L"tinctora-manual-", ProgramDirectory() + L"\\release\\" + Widen(TINCTORA_RELEASE_FOLDER));
    Tinctora program(release);
    ASSERT_TRUE(program.Start()) << "the picker window did not appear";
    Click(program.ClientToScreenPoint(layout::kHelpImage.x, layout::kHelpImage.y));
    std::string opened;
    EXPECT_TRUE(WaitUntil([&] { return !(opened = browser.Opened()).empty(); }, 15000ms))
        << "the browser was not asked to open anything";
    const std::wstring folder = release.Folder();
    std::string page(1, '/');
    page += Narrow(folder.substr(folder.find_last_of(L'\\') + 1));
    page += "/manual/index.htm\n";
    EXPECT_EQ(opened.rfind("file://", 0), 0u) << opened;
    EXPECT_TRUE(opened.size() > page.size() && opened.compare(opened.size() - page.size(), page.size(), page) == 0)
        << "the browser was asked to open " << opened;
    EXPECT_EQ(FindTopLevel("Tinctora Help"), nullptr) << "the help viewer opened as well";
    ASSERT_TRUE(program.Close());
}

// With the manual beside the program but no browser that can be started, a message says where
// the manual is, in the host's own terms, rather than Wine's help viewer showing a blank page.
TEST_F(AboutHelpTest, UnderWineWithNoBrowserAMessageNamesTheManualsPage) {
    StandInBrowser browser("/nonexistent/tinctora-no-browser");
    if (!browser.Named()) GTEST_SKIP() << "the browser is Wine's choice only under Wine";
    Sandbox release(L"tinctora-manual-", ProgramDirectory() + L"\\release\\" + Widen(TINCTORA_RELEASE_FOLDER));
    Tinctora program(release);
    ASSERT_TRUE(program.Start()) << "the picker window did not appear";
    Click(program.ClientToScreenPoint(layout::kHelpImage.x, layout::kHelpImage.y));
    HWND message = program.WaitForMessageBox(15000ms);
    ASSERT_NE(message, nullptr) << "no message when no browser could be started";
    EXPECT_EQ(Tinctora::MessageBoxText(message), "No web browser could be started to show the manual; open " +
                                                     UnixPathOf(release.Folder() + L"\\manual\\index.htm") +
                                                     " in a browser.");
    EXPECT_EQ(FindTopLevel("Tinctora Help"), nullptr) << "the help viewer opened as well";
    ASSERT_TRUE(Tinctora::DismissMessageBox(message));
    ASSERT_TRUE(program.Close());
}

TEST_F(AboutHelpTest, F1AndTheCommandMenuOpenTheHelpInEveryWindow) {
    Launch();
    auto opensHelp = [&](const char* how) {
        HWND help = nullptr;
        EXPECT_TRUE(WaitUntil([&] { return (help = FindTopLevel("Tinctora Help")) != nullptr; }, 15000ms))
            << "no help window from " << how;
        if (help) CloseHelpWindow(help);
    };
    ASSERT_TRUE(FocusOn(Panel(layout::kFields[6].Centre)));
    KeyPress(VK_F1);
    opensHelp("F1 in the picker window");
    ASSERT_TRUE(FocusOn(Panel(layout::kFields[6].Centre)));
    EXPECT_TRUE(ChooseCommand(
        'H', [&] { return FindTopLevel("Tinctora Help") != nullptr; }, false, 15000ms));
    opensHelp("the menu's Help");

    Click(Panel(layout::kOption));
    HWND options = app->WaitForWindow("Option");
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == options; }));
    KeyPress(VK_F1);
    opensHelp("F1 in the Options dialog");
    EXPECT_TRUE(IsWindowVisible(options)) << "F1 closed the Options dialog";
    PostMessageW(options, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options); }));

    HWND about = OpenAbout();
    ASSERT_NE(about, nullptr);
    KeyPress(VK_F1);
    opensHelp("F1 in the About dialog");
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == about; }));
    KeyPress(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return Closed(about); }));
    ASSERT_TRUE(app->Close());
}

TEST_F(AboutHelpTest, WithoutTheHelpFileTheHelpImageChangesNothing) {
    sandbox.RemoveFile(L"help.chm");
    Launch();
    Click(app->ClientToScreenPoint(layout::kHelpImage.x, layout::kHelpImage.y));
    // The program goes on as before: Start still picks, and by then (input is handled in order)
    // the click on the help image has shown no message.
    Click(Panel(layout::kStartStop));
    EXPECT_TRUE(WaitUntil([&] { return Picking(); }));
    EXPECT_FALSE(ShowsMessageBox(app->ProcessId()));
    EXPECT_EQ(FindTopLevel("Tinctora Help"), nullptr);
    ASSERT_TRUE(app->Close());
}

}  // namespace
}  // namespace e2e
