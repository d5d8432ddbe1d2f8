// The notification-area icon: its tip, showing the hidden window, ending the program; a second
// start of the program, which shows the running one instead of adding a second icon.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Fixture.h"
#include "FocusWindow.h"
#include "OptionsText.h"

namespace e2e {
namespace {

// One icon as the notification area shows it: its tip and where to press it.
struct TrayIcon {
    std::string Tip;
    POINT Centre;
    HWND Window;  // the shell's window that shows the icon
};

// Reads the tools of one tooltip window of another process through memory of that process.
void ReadTools(HWND tooltip, std::vector<TrayIcon>& icons) {
    DWORD processId = 0;
    GetWindowThreadProcessId(tooltip, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) return;
    constexpr size_t kTextLength = 128;
    size_t size = sizeof(TTTOOLINFOW) + kTextLength * sizeof(wchar_t);
    auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
    if (remote) {
        int count = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
        for (int index = 0; index < count; ++index) {
            TTTOOLINFOW info{};
            info.cbSize = sizeof info;
            info.lpszText = reinterpret_cast<wchar_t*>(remote + sizeof info);
            wchar_t text[kTextLength] = {};
            WriteProcessMemory(process, remote, &info, sizeof info, nullptr);
            WriteProcessMemory(process, remote + sizeof info, text, sizeof text, nullptr);
            if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(remote))) continue;
            ReadProcessMemory(process, remote, &info, sizeof info, nullptr);
            ReadProcessMemory(process, remote + sizeof info, text, sizeof text, nullptr);
            text[kTextLength - 1] = 0;
            // A removed icon's window is gone, though its tip may linger.
            if (!IsWindow(info.hwnd) || !IsWindowVisible(info.hwnd)) continue;
            POINT centre{(info.rect.left + info.rect.right) / 2, (info.rect.top + info.rect.bottom) / 2};
            ClientToScreen(info.hwnd, &centre);
            icons.push_back(TrayIcon{Narrow(text), centre, info.hwnd});
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
}

// The icons of the notification area, read from the tips that the shell keeps for them.
std::vector<TrayIcon> TrayIcons() {
    std::vector<TrayIcon> icons;
    HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (!tray) return icons;
    DWORD shell = 0;
    GetWindowThreadProcessId(tray, &shell);
    struct Search {
        DWORD Shell;
        std::vector<HWND> Tooltips;
    } search{shell, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t className[32];
            GetClassNameW(window, className, 32);
            if (owner == search->Shell && lstrcmpiW(className, TOOLTIPS_CLASSW) == 0)
                search->Tooltips.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    for (HWND tooltip : search.Tooltips) ReadTools(tooltip, icons);
    return icons;
}

std::vector<TrayIcon> OurIcons() {
    std::vector<TrayIcon> ours;
    for (const TrayIcon& icon : TrayIcons()) {
        if (icon.Tip == "Tinctora 1.2") ours.push_back(icon);
    }
    return ours;
}

std::optional<TrayIcon> OurIcon() {
    std::vector<TrayIcon> ours = OurIcons();
    if (ours.empty()) return std::nullopt;
    return ours.front();
}

class TrayTest : public TinctoraTest {
public:
    void SetUp() override {
        // The icon of a program ended by force stays until the pointer passes over it, when the
        // shell finds its window gone; left there, it would stand in for this test's icon.
        bool clean = WaitUntil([] {
            std::vector<TrayIcon> stale = OurIcons();
            for (const TrayIcon& icon : stale) {
                MovePointer(POINT{icon.Centre.x + 1, icon.Centre.y});
                MovePointer(icon.Centre);
            }
            return stale.empty();
        });
        ASSERT_TRUE(clean) << "icons of ended programs remain";
    }

    TrayIcon WaitForIcon() {
        std::optional<TrayIcon> icon;
        EXPECT_TRUE(WaitUntil([&] { return (icon = OurIcon()).has_value(); }))
            << "no icon with the tip \"Tinctora 1.2\"";
        return icon.value_or(TrayIcon{});
    }
    bool Visible() const { return IsWindowVisible(app->Window()) != FALSE; }
    void Hide() {
        Click(app->ClientToScreenPoint(layout::kMinImage.x, layout::kMinImage.y));
        ASSERT_TRUE(WaitUntil([&] { return !Visible(); })) << "the hide image did not hide the window";
    }
    // The application's own window, which owns every window of the program.
    HWND OwnerWindow() const { return GetWindow(app->Window(), GW_OWNER); }

    // Presses the icon with the real pointer; while the capture surface covers the notification
    // area, the shell's message for the press is sent instead. The icon is looked up afresh: the
    // shell moves its icons when others come and go.
    void PressIcon(bool left) {
        std::optional<TrayIcon> icon;
        HWND under = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            icon = OurIcon();
            if (!icon) return false;
            under = WindowFromPoint(icon->Centre);
            return under == icon->Window || GetAncestor(under, GA_ROOT) == app->Window();
        })) << "the icon cannot be reached";
        if (under == icon->Window) {
            Click(icon->Centre, left);
            return;
        }
        constexpr UINT kTrayMessage = WM_USER + 100;
        PostMessageW(app->Window(), kTrayMessage, 1, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN);
        PostMessageW(app->Window(), kTrayMessage, 1, left ? WM_LBUTTONUP : WM_RBUTTONUP);
    }

    void StartPicking() { ClickStart(POINT{5, 500}); }

    void OpenOptionsAndTickAutoCopy() {
        Click(Panel(layout::kOption));
        HWND dialog = app->WaitForWindow("Option");
        ASSERT_NE(dialog, nullptr) << "no Options dialog";
        POINT box{1 + 32 + 6, 21 + 20 + 8};
        ClientToScreen(dialog, &box);
        Click(box);
        // Ticked, the box enables the template group.
        POINT inGroup{1 + 32 + 300, 21 + 41 + 110};
        ClientToScreen(dialog, &inGroup);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(WindowFromPoint(inGroup)) != FALSE; }))
            << "the check box did not tick";
    }

    void OpenAbout() {
        Click(Panel(layout::kAbout));
        ASSERT_NE(app->WaitForWindow("About"), nullptr) << "no About dialog";
    }
};

TEST_F(TrayTest, TheIconWithItsTipExistsWhileTheProgramRunsAndNoTaskbarButton) {
    Launch();
    WaitForIcon();
    ASSERT_NE(OwnerWindow(), nullptr);
    EXPECT_TRUE(GetWindowLongW(OwnerWindow(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    ASSERT_TRUE(app->Close());
    EXPECT_TRUE(WaitUntil([] { return !OurIcon().has_value(); })) << "the icon outlived the program";
}

TEST_F(TrayTest, TheIconComesBackWhenTheShellRestarts) {
    Launch();
    WaitForIcon();
    // A restarted shell has forgotten every icon and tells the top-level windows so.
    NOTIFYICONDATAW forgotten{};
    forgotten.cbSize = NOTIFYICONDATAW_V1_SIZE;
    forgotten.hWnd = app->Window();
    forgotten.uID = 1;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &forgotten));
    ASSERT_TRUE(WaitUntil([] { return !OurIcon().has_value(); }));
    PostMessageW(app->Window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    WaitForIcon();
    ASSERT_TRUE(app->Close());
}

TEST_F(TrayTest, ALeftPressBringsTheHiddenWindowBackStillPicking) {
    Launch();
    WaitForIcon();
    Hide();
    PressIcon(true);
    ASSERT_TRUE(WaitUntil([&] { return Visible(); })) << "a left press did not show the window";

    // Hidden while picking, it comes back maximized and still picking.
    StartPicking();
    Hide();
    EXPECT_TRUE(IsZoomed(app->Window()));
    ASSERT_TRUE(WaitUntil([&] { return OurIcon() && WindowFromPoint(OurIcon()->Centre) == OurIcon()->Window; }));
    DoubleClick(OurIcon()->Centre);
    ASSERT_TRUE(WaitUntil([&] { return Visible(); })) << "a double-click did not show the window";
    EXPECT_TRUE(IsZoomed(app->Window())) << "showing the window ended the pick";
    ASSERT_TRUE(app->Close());
}

TEST_F(TrayTest, ARightPressEndsTheProgramWithTheOptionsWrittenWhateverItIsDoing) {
    struct Case {
        const char* Name;
        void (TrayTest::*Prepare)();
    };
    const Case cases[] = {
        {"shown", nullptr},
        {"picking", &TrayTest::StartPicking},
        {"hidden", &TrayTest::Hide},
        {"in the Options dialog", &TrayTest::OpenOptionsAndTickAutoCopy},
        {"in the About dialog", &TrayTest::OpenAbout},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        sandbox.RemoveFile(L"tcr.ini");
        Launch();
        WaitForIcon();
        if (item.Prepare) (this->*item.Prepare)();
        PressIcon(false);
        ASSERT_TRUE(app->WaitForExit()) << "a right press did not end the program";
        // Written at close, with nothing of an unconfirmed dialog in it.
        EXPECT_EQ(sandbox.ReadFile(L"tcr.ini").value_or("missing"), "0\r\n0\r\n117\r\n118\r\n1\r\n\r\n");
        EXPECT_TRUE(WaitUntil([] { return !OurIcon().has_value(); }));
    }
}

// The visible picker windows of every process.
int PickerWindows() {
    const std::vector<HWND> windows = TopLevelWindows(kAnyProcess);
    return static_cast<int>(
        std::count_if(windows.begin(), windows.end(), [](HWND window) { return WindowText(window) == "TCR"; }));
}

TEST_F(TrayTest, ASecondStartBringsTheRunningPickerForwardAndEndsACopyElsewhereRunsBeside) {
    const std::string ini = OptionsFile(0, 0, 117, 118, 7, "HTML");
    Launch(ini.c_str());
    WaitForIcon();
    FocusWindow elsewhere;
    struct Case {
        const char* Name;
        std::function<void()> Prepare;
    };
    const Case cases[] = {
        {"behind another window", [&] { ASSERT_TRUE(elsewhere.TakeFocus()); }},
        {"hidden", [&] { Hide(); }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        ASSERT_NO_FATAL_FAILURE(item.Prepare());
        Tinctora second(sandbox);
        ASSERT_TRUE(second.StartProcess());
        EXPECT_TRUE(second.WaitForExit()) << "the second start did not end";
        EXPECT_TRUE(WaitUntil([&] { return Visible() && GetForegroundWindow() == app->Window(); }))
            << "the running picker did not come forward; in front: \"" << WindowText(GetForegroundWindow()) << "\"";
        EXPECT_EQ(PickerWindows(), 1);
        EXPECT_EQ(OurIcons().size(), 1u);
        EXPECT_EQ(sandbox.ReadFile(L"tcr.ini"), ini) << "the second start touched tcr.ini";
    }

    // A copy in another folder has settings of its own and runs beside the first.
    Sandbox otherFolder;
    Tinctora beside(otherFolder);
    ASSERT_TRUE(beside.Start()) << "a copy in another folder did not start";
    EXPECT_TRUE(WaitUntil([] { return OurIcons().size() == 2; })) << "the copy in another folder has no icon";
    EXPECT_EQ(PickerWindows(), 2);
    ASSERT_TRUE(beside.Close());
    // The first copy went on as it was: it saves the settings it started with.
    ASSERT_TRUE(app->Close());
    EXPECT_EQ(sandbox.ReadFile(L"tcr.ini"), ini);
}

}  // namespace
}  // namespace e2e
