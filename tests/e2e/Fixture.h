#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Driver.h"
#include "Layout.h"

namespace e2e {

// Waits until the screen shows `color` at `screenPoint`: a control paints after the texts it
// goes with have changed, when its paint message comes.
inline ::testing::AssertionResult ScreenShows(POINT screenPoint, COLORREF color) {
    if (WaitUntil([&] { return ScreenPixel(screenPoint) == color; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen shows 0x" << std::hex << ScreenPixel(screenPoint) << " at "
                                         << std::dec << screenPoint.x << "," << screenPoint.y << ", not 0x" << std::hex
                                         << color;
}

// A fresh folder and a started tinctora.exe for each test; the program must have ended by the
// end of the test, or it is ended and the test fails.
class TinctoraTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (app && app->Running()) {
            ADD_FAILURE() << "tinctora.exe was still running at the end of the test";
        }
        app.reset();
    }

    // Starts the program, after writing `ini` as tcr.ini when given.
    void Launch(const char* ini = nullptr) {
        if (ini) sandbox.WriteFile(L"tcr.ini", ini);
        app = std::make_unique<Tinctora>(sandbox);
        ASSERT_TRUE(app->Start()) << "the picker window did not appear"
                                  << (app->StartError() ? "; the process could not be created (error " +
                                                              std::to_string(app->StartError()) + ")"
                                                        : std::string())
                                  << (sandbox.Problem().empty() ? "" : "; " + sandbox.Problem())
                                  << (app->Running() ? "; the program still runs" : "; the program has ended")
                                  << (app->WaitForMessageBox(0ms)
                                          ? "; it shows the message \"" +
                                                Tinctora::MessageBoxText(app->WaitForMessageBox(0ms)) + "\""
                                          : std::string());
        WaitForWindowManager(app->Window());
    }

    POINT Panel(POINT designed) const { return app->PanelPoint(designed.x, designed.y); }
    std::string Field(size_t index) const {
        return app->TextAt(layout::kFields[index].Centre.x, layout::kFields[index].Centre.y);
    }
    bool Picking() const { return IsZoomed(app->Window()) != FALSE; }

    // Waits until the grown window covers `screenPoint`: the display server may show the
    // capture surface a moment after the window state has changed, and until then the pointer's
    // moves go to whatever window lay there before.
    void WaitForCaptureSurface(POINT screenPoint) {
        ASSERT_TRUE(WaitUntil([&] { return Picking() && WindowFromPoint(screenPoint) == app->Window(); }))
            << "the capture surface does not cover " << screenPoint.x << "," << screenPoint.y
            << (Picking() ? "" : " (the window is not in picking mode)");
        WaitForScreenWindow(app->Window());
    }

    // Moves the pointer onto `target` until `shown` holds. The program ignores a move that
    // arrives while its window is still changing size, and a move to where the pointer already
    // is may not be reported at all: each attempt comes from the next pixel.
    bool MoveUntil(POINT target, const std::function<bool()>& shown) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            MovePointer(POINT{target.x + 1, target.y});
            MovePointer(target);
            if (WaitUntil(shown, 500ms)) return true;
        }
        return false;
    }

    // Clicks the program's control at a screen point until it has the keyboard focus with the
    // program in front, so that keys pressed next reach it. Attempts are further apart than a
    // double-click.
    bool FocusOn(POINT screenPoint) {
        HWND control = nullptr;
        auto focused = [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetForegroundWindow() == app->Window() &&
                   GetGUIThreadInfo(GetWindowThreadProcessId(app->Window(), nullptr), &info) &&
                   info.hwndFocus == control;
        };
        for (int attempt = 0; attempt < 5; ++attempt) {
            // The control is looked for again each time: the window may have been put back in
            // place since the last attempt.
            control = app->ChildAt(screenPoint);
            app->WaitUntilInPlace();
            Click(screenPoint);
            if (WaitUntil(focused, 1000ms)) return true;
        }
        return false;
    }

    // The ten code fields' texts, in the order R, G, B, H, S, L, HTML, DELPHI, VC, VB.
    std::vector<std::string> Fields() const {
        std::vector<std::string> texts;
        for (size_t i = 0; i < layout::kFields.size(); ++i) texts.push_back(Field(i));
        return texts;
    }

    // Clicks Start and waits until the capture surface covers `screenPoint`.
    void ClickStart(POINT screenPoint) {
        Click(Panel(layout::kStartStop));
        ASSERT_TRUE(WaitUntil([&] { return Picking(); })) << "Start did not enter picking mode";
        ASSERT_NO_FATAL_FAILURE(WaitForCaptureSurface(screenPoint));
    }

    // Ends picking with a left click and waits until the picker panel is back in place.
    void StopPickingAt(POINT screenPoint) {
        app->WaitUntilInPlace();
        Click(screenPoint);
        ASSERT_TRUE(WaitUntil([&] { return !Picking(); }))
            << "the pick did not end; under the point " << screenPoint.x << "," << screenPoint.y << " lies \""
            << WindowText(WindowFromPoint(screenPoint)) << "\", in front is \"" << WindowText(GetForegroundWindow())
            << "\"; " << ProgramInputState();
        ASSERT_TRUE(WaitUntil([&] { return app->ChildAt(Panel(layout::kFields[0].Centre)) != app->Window(); }))
            << "the picker panel is not back in place";
    }

    // Which of the program's windows has the mouse capture and the focus, and where its window is.
    std::string ProgramInputState() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(app->Window(), nullptr), &info);
        RECT window = app->WindowRect();
        POINT pointer{};
        GetCursorPos(&pointer);
        return (::testing::Message() << "the pointer is at " << pointer.x << "," << pointer.y
                                     << ", the program's window is at " << window.left << "," << window.top << " to "
                                     << window.right << "," << window.bottom << ", its mouse capture "
                                     << (info.hwndCapture ? "\"" + WindowText(info.hwndCapture) + "\"" : "none")
                                     << ", its focus "
                                     << (info.hwndFocus ? "\"" + WindowText(info.hwndFocus) + "\"" : "none")
                                     << ", its thread's flags 0x" << std::hex << info.flags)
            .GetString();
    }

    std::string ZoomText() const { return app->TextAt(layout::kZoomEdit.x, layout::kZoomEdit.y); }

    // Opens the picker's menu of commands with the context-menu key, or Shift+F10, chooses a command
    // by its underlined key and waits until `ran` holds. Under Wine a change of the X input focus
    // that is reported late (after a dialog or another program's window closed) sends the window
    // WM_CANCELMODE, which closes an open menu with nothing chosen; the key then goes to the field.
    // Such a menu is opened again, with a note. A command runs on the program's thread before it
    // handles any message sent after the menu closed, so once a message sent then has come back,
    // a command that did not run is known not to have run.
    bool ChooseCommand(WORD key, const std::function<bool()>& ran, bool shiftF10 = false,
                       std::chrono::milliseconds deadline = 3000ms) {
        auto menu = [&] {
            return FindProcessWindow(app->ProcessId(), [](HWND window) { return ClassOf(window) == L"#32768"; });
        };
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0)
                std::fprintf(stderr, "note: the menu closed without running the command of key %c; opening it again\n",
                             static_cast<char>(key));
            if (shiftF10) KeyPress(VK_F10, false, true);
            else KeyPress(VK_APPS);
            if (!WaitUntil([&] { return menu() != nullptr; })) return false;
            KeyPress(key);
            if (!WaitUntil([&] { return menu() == nullptr; })) return false;
            ReturnedToMessageLoop(app->Window());
            if (WaitUntil(ran, deadline)) return true;
        }
        return false;
    }

    // Waits until the program has handled all the input sent so far: a click on the zoom arrows,
    // which touches neither the colour nor the clipboard, shows in the zoom field only once
    // everything before it is done (input is handled in the order it was sent).
    void Barrier(std::chrono::milliseconds deadline = 10000ms) {
        std::string zoom = ZoomText();
        Click(Panel(zoom == "20" ? layout::kZoomDown : layout::kZoomUp));
        ASSERT_TRUE(WaitUntil([&] { return ZoomText() != zoom; }, deadline))
            << "the zoom arrows did not answer; the zoom field shows \"" << ZoomText() << "\"";
    }

    Sandbox sandbox;
    std::unique_ptr<Tinctora> app;
};

}  // namespace e2e
