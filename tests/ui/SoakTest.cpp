// Long sessions: capture steps, picks, dialog openings and copies leave no GDI object, window,
// kernel handle or hot-key atom behind, and memory stays level. The test command runs a fiftieth
// of the full length; scripts/soak.sh runs all of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "ResourceCounts.h"
#include "UiTest.h"
#include "core/Error.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrMain.h"
#include "sys/SysHotKey.h"

namespace {

// Ends the dialog that is showing modally; runs from the dialog's own message loop.
void CALLBACK CancelModalDialog(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            auto* form = dynamic_cast<TForm*>(TWinControl::FromHandle(window));
            if (form && form->Modal()) form->SetModalResult(mrCancel);
            return TRUE;
        },
        0);
}

struct SessionLength {
    int Picks;
    int StepsPerPick;
    int DialogOpenings;  // of each dialog
    int Copies;
};

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A test process that destroyed its picker window without closing it (as in-process tests
        // do) leaves its hot-key atoms in the global table; they are not this session's.
        for (int number = 0; number <= 20; ++number) {
            const std::string name = "tcrHotKey" + std::to_string(number);
            for (int reference = 0; reference < 100; ++reference) {
                ATOM atom = GlobalFindAtomA(name.c_str());
                if (atom == 0) break;
                GlobalDeleteAtom(atom);
            }
        }
        form = std::make_unique<TMainForm>();
        form->Show();
    }
    void TearDown() override { form.reset(); }

    void Run(const SessionLength& length) {
        TMainForm& picker = *form;
        for (int pick = 0; pick < length.Picks; ++pick) {
            picker.btnStartStop.Click();
            for (int step = 0; step < length.StepsPerPick; ++step) {
                Options.Zoom = step % 2 ? 20 : 1 + pick % 20;
                picker.FormMouseMove(&picker, 0, (step * 37) % 1400 - 60, (step * 53) % 1100 - 40);
            }
            picker.btnStartStop.Click();
        }
        for (int opening = 0; opening < length.DialogOpenings; ++opening) {
            SetTimer(nullptr, 0, 0, CancelModalDialog);
            picker.btnOptClick(&picker.btnOpt);
            SetTimer(nullptr, 0, 0, CancelModalDialog);
            picker.btnAboutClick(&picker.btnAbout);
        }
        auto fields = picker.CodeFields();
        for (int copy = 0; copy < length.Copies; ++copy) {
            CopyTarget = fields[static_cast<size_t>(copy) % fields.size()];
            try {
                picker.btnCopy.Click();
                ++copied;
            } catch (const EError&) {
                // Wine's bridge to the X clipboard may hold it a moment longer than the copy waits.
            }
        }
        uitest::PumpUntil([] { return true; });
    }

    std::unique_ptr<TMainForm> form;
    int copied = 0;
};

TEST_F(SoakTest, ALongSessionKeepsNoResources) {
    // TINCTORA_SOAK: "full", or the fraction of the full length to run (50 when not set).
    const char* soak = std::getenv("TINCTORA_SOAK");
    const int fraction = !soak ? 50 : std::string(soak) == "full" ? 1 : std::max(1, std::atoi(soak));
    const SessionLength session{1000 / fraction, 100, 1000 / fraction, 1000 / fraction};

    // Two of everything first: fonts, the magnifier's bitmap, and the handles Wine makes for the
    // clipboard and timers on their first uses (two kernel handles here) are made once.
    Run(SessionLength{2, 100, 2, 2});
    const uitest::ResourceCounts before = uitest::CountResources(HotKeyCounter);
    copied = 0;
    Run(session);
    const uitest::ResourceCounts after = uitest::CountResources(HotKeyCounter);

    std::printf("soak: %d capture steps in %d picks, %d openings of each dialog, %d of %d copies\n",
                session.Picks * session.StepsPerPick, session.Picks, session.DialogOpenings, copied, session.Copies);
    std::printf("soak: before %s\nsoak: after  %s\n", before.Text().c_str(), after.Text().c_str());
    EXPECT_GT(before.GdiObjects, 0) << "the GDI objects could not be counted";
    EXPECT_EQ(before.HotKeyAtoms, 2);
    EXPECT_TRUE(after.SameObjects(before)) << "before: " << before.Text() << "\nafter:  " << after.Text();
    EXPECT_LT(after.PrivateMegabytes - before.PrivateMegabytes, 2.0) << "memory grew";
    EXPECT_GT(copied, 0) << "no copy went through";
}

}  // namespace
