// Long sessions: capture steps, picks, dialog openings, copies and screen-reader requests leave no
// GDI object, window, kernel handle or hot-key atom behind, and memory stays level. The test command runs a fiftieth
// of the full length; scripts/soak.sh runs all of it.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ResourceCounts.h"
#include "UiTest.h"
#include "core/Error.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrMain.h"
#include "sys/SysHotKey.h"
#include "ui/ServedAccessible.h"

namespace {

// Children whose name a screen-reader request read, and held objects that still answered after
// their window had gone.
int g_namesRead = 0;
int g_zombiesAnswering = 0;
// A dialog's object, held past the dialog's end as a careless client would.
IAccessible* g_heldDialogObject = nullptr;

IAccessible* AccessibleObjectOf(HWND window) {
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&object));
    return object;
}

// Asks for a window's object as a screen reader does and reads each child's name, role, state
// and value; everything it was given is released again.
void ReadAccessibleTree(HWND window) {
    IAccessible* object = AccessibleObjectOf(window);
    if (!object) return;
    LONG count = 0;
    object->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<size_t>(std::max(count, 0L)));
    LONG obtained = 0;
    if (count > 0) AccessibleChildren(object, 0, count, children.data(), &obtained);
    for (LONG i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<size_t>(i)];
        IAccessible* target = object;
        VARIANT id{};
        id.vt = VT_I4;
        id.lVal = child.vt == VT_I4 ? child.lVal : CHILDID_SELF;
        if (child.vt == VT_DISPATCH &&
            FAILED(child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&target)))) {
            target = nullptr;
        }
        if (target) {
            BSTR name = nullptr, value = nullptr;
            VARIANT role{}, state{};
            if (SUCCEEDED(target->get_accName(id, &name)) && name && *name) ++g_namesRead;
            target->get_accValue(id, &value);
            target->get_accRole(id, &role);
            target->get_accState(id, &state);
            SysFreeString(name);
            SysFreeString(value);
            if (target != object) target->Release();
        }
        VariantClear(&child);
    }
    object->Release();
}

// Ends the dialog that is showing modally, after a screen reader has read it; runs from the
// dialog's own message loop.
void CALLBACK CancelModalDialog(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            auto* form = dynamic_cast<TForm*>(TWinControl::FromHandle(window));
            if (form && form->Modal()) {
                ReadAccessibleTree(window);
                if (!g_heldDialogObject) g_heldDialogObject = AccessibleObjectOf(window);
                form->SetModalResult(mrCancel);
            }
            return TRUE;
        },
        0);
}

// Asks the held object of a closed dialog for its name, and lets it go.
void ReleaseHeldDialogObject() {
    if (!g_heldDialogObject) return;
    BSTR name = nullptr;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    if (SUCCEEDED(g_heldDialogObject->get_accName(self, &name))) ++g_zombiesAnswering;
    SysFreeString(name);
    g_heldDialogObject->Release();
    g_heldDialogObject = nullptr;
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
            ReadAccessibleTree(picker.Handle());
        }
        for (int opening = 0; opening < length.DialogOpenings; ++opening) {
            SetTimer(nullptr, 0, 0, CancelModalDialog);
            picker.btnOptClick(&picker.btnOpt);
            ReleaseHeldDialogObject();
            SetTimer(nullptr, 0, 0, CancelModalDialog);
            picker.btnAboutClick(&picker.btnAbout);
            ReleaseHeldDialogObject();
        }
        for (int copy = 0; copy < length.Copies; ++copy) {
            picker.CopyTarget = kCodeFormats[static_cast<size_t>(copy) % kCodeFormats.size()];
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
    g_namesRead = 0;
    const long objectsBefore = TServedAccessible::Alive();
    Run(session);
    const uitest::ResourceCounts after = uitest::CountResources(HotKeyCounter);
    const long objectsAfter = TServedAccessible::Alive();

    std::printf("soak: %d capture steps in %d picks, %d openings of each dialog, %d of %d copies\n",
                session.Picks * session.StepsPerPick, session.Picks, session.DialogOpenings, copied, session.Copies);
    std::printf("soak: %d names read by screen-reader requests; accessible objects alive before %ld, after %ld\n",
                g_namesRead, objectsBefore, objectsAfter);
    std::printf("soak: before %s\nsoak: after  %s\n", before.Text().c_str(), after.Text().c_str());
    EXPECT_GT(before.GdiObjects, 0) << "the GDI objects could not be counted";
    EXPECT_EQ(before.HotKeyAtoms, 2);
    EXPECT_TRUE(after.SameObjects(before)) << "before: " << before.Text() << "\nafter:  " << after.Text();
    EXPECT_LT(after.PrivateMegabytes - before.PrivateMegabytes, 2.0) << "memory grew";
    EXPECT_GT(copied, 0) << "no copy went through";
    // The picker's tree has 38 named children, each dialog's at least 8.
    EXPECT_GE(g_namesRead, session.Picks * 38 + session.DialogOpenings * 16)
        << "screen-reader requests went unanswered";
    EXPECT_EQ(g_zombiesAnswering, 0) << "an object answered after its dialog had gone";
    EXPECT_GT(objectsBefore, 0) << "the picker serves no object";
    EXPECT_EQ(objectsAfter, objectsBefore) << "accessible objects were kept";
}

}  // namespace
