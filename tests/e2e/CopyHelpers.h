#pragma once
// Helpers of the options-file, copy and automatic-copy tests: prepared options files, the
// program's error boxes, and a known colour picked from the screen.
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ExpectedCodes.h"
#include "Fixture.h"
#include "OptionsText.h"
#include "PatternWindow.h"

namespace e2e {

// A solid colour of the test's own on the screen, away from the picker window.
constexpr RECT kSolidRect{100, 100, 300, 300};
constexpr COLORREF kSolidColor = RGB(200, 30, 90);

// The picker window with the tools to bring it into a known state and to read what it did.
class TinctoraUseTest : public TinctoraTest {
protected:
    // The program's open menus (a submenu is a second one).
    std::vector<HWND> Menus() const {
        std::vector<HWND> menus;
        for (HWND window : TopLevelWindows(app->ProcessId()))
            if (ClassOf(window) == L"#32768") menus.push_back(window);
        return menus;
    }

    // Opens the command menu with a right click on the swatch, presses `key` and, when it opens a
    // submenu, `submenuKeys` there; then waits until the menu has closed and `ran` holds. A menu
    // closed under Wine by a late focus change is opened again, as ChooseCommand does for keys.
    bool ChooseByRightClick(WORD key, std::initializer_list<WORD> submenuKeys, const std::function<bool()>& ran) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0) std::fprintf(stderr, "note: the menu closed without running the command; again\n");
            Click(Panel(layout::kSwatch), false);
            if (!WaitUntil([&] { return Menus().size() == 1; })) return false;
            KeyPress(key);
            bool closedEarly = false;
            if (submenuKeys.size() > 0) {
                if (!WaitUntil([&] { return Menus().size() == 2 || Menus().empty(); })) return false;
                closedEarly = Menus().empty();
                if (!closedEarly)
                    for (WORD submenuKey : submenuKeys) KeyPress(submenuKey);
            }
            if (!WaitUntil([&] { return Menus().empty(); })) return false;
            ReturnedToMessageLoop(app->Window());
            if (!closedEarly && WaitUntil(ran, 3000ms)) return true;
        }
        return false;
    }

    // Starts the program, after writing `ini` as tcr.ini when given, while it shows an error box
    // during its creation; returns the message. The picker window shows only once the box is closed.
    std::string LaunchThroughMessage(const char* ini) {
        if (ini) sandbox.WriteFile(L"tcr.ini", ini);
        app = std::make_unique<Tinctora>(sandbox);
        if (!app->StartProcess()) {
            ADD_FAILURE() << "the program did not start (error " << app->StartError() << ")"
                          << (sandbox.Problem().empty() ? "" : "; " + sandbox.Problem());
            return {};
        }
        HWND box = app->WaitForMessageBox(15000ms);
        if (!box) {
            ADD_FAILURE() << "no error box at start";
            return {};
        }
        std::string message = Tinctora::MessageBoxText(box);
        EXPECT_TRUE(Tinctora::DismissMessageBox(box));
        EXPECT_TRUE(app->WaitForMainWindow()) << "the picker window did not appear";
        return message;
    }

    // Closes the program with its close image, answers the error box that the close shows,
    // and returns its message.
    std::string CloseThroughMessage() {
        Click(app->ClientToScreenPoint(layout::kCloseImage.x, layout::kCloseImage.y));
        HWND box = app->WaitForMessageBox();
        if (!box) {
            ADD_FAILURE() << "no error box at close";
            return {};
        }
        std::string message = Tinctora::MessageBoxText(box);
        EXPECT_TRUE(Tinctora::DismissMessageBox(box));
        EXPECT_TRUE(app->WaitForExit()) << "the program did not end after the error";
        return message;
    }

    bool MessageBoxShown() const { return app->WaitForMessageBox(0ms) != nullptr; }

    HWND FieldWindow(size_t index) const { return app->ChildAt(Panel(layout::kFields[index].Centre)); }

    // A click on the magnifier in normal state picks white from its fresh image.
    void PickWhiteFromMagnifier() {
        Click(Panel(POINT{layout::kMagnifier.left + 5, layout::kMagnifier.top + 5}));
        ASSERT_TRUE(WaitUntil([&] { return Fields() == ExpectedCodes(RGB(255, 255, 255)); }))
            << "the magnifier click did not show white";
    }

    void StartPicking() { ClickStart(POINT{kSolidRect.left + 1, kSolidRect.top + 1}); }

    // Moves over the solid colour and waits until the fields show it.
    void MoveOverSolid() {
        ASSERT_TRUE(MoveUntil(POINT{kSolidRect.left + 50, kSolidRect.top + 60},
                              [&] { return Fields() == ExpectedCodes(kSolidColor); }))
            << "the fields do not follow the pointer; the HTML field shows \"" << Field(6) << "\"";
    }

    void StopPickingOnSolid() { StopPickingAt(POINT{kSolidRect.left + 70, kSolidRect.top + 40}); }

    // A whole pick of the solid colour: Start, a move over it, a click on it.
    void PickSolid() {
        ASSERT_NO_FATAL_FAILURE(StartPicking());
        ASSERT_NO_FATAL_FAILURE(MoveOverSolid());
        ASSERT_NO_FATAL_FAILURE(StopPickingOnSolid());
    }

    // Closes normally and returns the options file written at the close.
    std::string CloseAndReadOptions() {
        EXPECT_TRUE(app->Close()) << "the program did not end";
        return sandbox.ReadFile(L"tcr.ini").value_or("<no tcr.ini>");
    }
    std::string LastFormatInFile() {
        std::vector<std::string> lines = CrLfLines(CloseAndReadOptions());
        return lines.size() > 5 ? lines[5] : "<no line 6>";
    }
};

}  // namespace e2e
