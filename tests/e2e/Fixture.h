#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Driver.h"
#include "Layout.h"

namespace e2e {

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
        ASSERT_TRUE(app->Start()) << "the picker window did not appear";
    }

    POINT Panel(POINT designed) const { return app->PanelPoint(designed.x, designed.y); }
    std::string Field(size_t index) const {
        return app->TextAt(layout::kFields[index].Centre.x, layout::kFields[index].Centre.y);
    }
    bool Picking() const { return IsZoomed(app->Window()) != FALSE; }

    // Clicks the program's control at a screen point until it has the keyboard focus with the
    // program in front, so that keys pressed next reach it. Attempts are further apart than a
    // double-click.
    bool FocusOn(POINT screenPoint) {
        HWND control = app->ChildAt(screenPoint);
        auto focused = [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetForegroundWindow() == app->Window() &&
                   GetGUIThreadInfo(GetWindowThreadProcessId(app->Window(), nullptr), &info) &&
                   info.hwndFocus == control;
        };
        for (int attempt = 0; attempt < 5; ++attempt) {
            Click(screenPoint);
            if (WaitUntil(focused, 1000ms)) return true;
        }
        return false;
    }

    Sandbox sandbox;
    std::unique_ptr<Tinctora> app;
};

}  // namespace e2e
