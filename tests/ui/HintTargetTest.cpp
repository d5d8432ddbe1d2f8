// The hint controller and the controls it shows hints for: a control may go away while its hint
// is still waiting to show (a dialog closed with Enter under a resting pointer).
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "UiTest.h"
#include "ui/Application.h"
#include "ui/FlatHint.h"
#include "ui/Form.h"

namespace {

using namespace std::chrono_literals;

// Fires once, `pause` after it is set; a timer set after the hint's, for longer than the hint's
// pause, has fired only once the hint's has.
class LaterTimer {
public:
    explicit LaterTimer(UINT pause) : m_id(SetTimer(nullptr, 0, pause, OnTimer)) { s_fired = false; }
    ~LaterTimer() { KillTimer(nullptr, m_id); }
    LaterTimer(const LaterTimer&) = delete;
    LaterTimer& operator=(const LaterTimer&) = delete;
    bool Fired() const { return s_fired; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) { s_fired = true; }
    static inline bool s_fired = false;
    UINT_PTR m_id;
};

TEST(HintController, LetsGoOfAControlThatIsDestroyedBeforeItsHintShows) {
    THintController& hints = Application.Hints();
    TForm form(nullptr, "HintTestForm");

    // The control lives in storage of the test's own, so that once it is destroyed its bytes can
    // be overwritten as freed memory may be: a controller that still used it would follow the
    // overwritten parent pointer and fault.
    alignas(TControl) unsigned char storage[sizeof(TControl)];
    auto* doomed = new (storage) TControl(nullptr, "Doomed");
    doomed->SetParent(&form);
    doomed->Hint = "gone before it shows";
    doomed->ShowHint = true;

    Application.HintMouseMove(doomed);
    LaterTimer afterTheHintPause(1500);
    doomed->~TControl();
    std::memset(storage, 0xFF, sizeof storage);

    ASSERT_TRUE(uitest::PumpUntil([&] { return afterTheHintPause.Fired(); }));
    EXPECT_FALSE(hints.Showing()) << "a hint showed for a destroyed control: " << hints.Text();

    // Hints go on working for the controls that remain.
    TControl living(nullptr, "Living");
    living.SetParent(&form);
    living.Hint = "still here";
    living.ShowHint = true;
    Application.HintMouseMove(&living);
    EXPECT_TRUE(uitest::PumpUntil([&] { return hints.Showing() && hints.Text() == "still here"; }));
    Application.CancelHint();
}

TEST(HintController, ExistsBeforeTheApplicationIsInitializedAndItsWindowIsAToolkitWindow) {
    // A hint look made before Initialize (a form made early) reaches a controller, not nothing.
    TApplication notStarted;
    TFlatHint look(nullptr, "EarlyLook");
    notStarted.Hints().SetStyle(&look);
    notStarted.HintMouseMove(nullptr);

    // The hint window is one of the toolkit's windows: its object is found by the one link and its
    // messages pass the one window procedure, whose guard turns an escaping exception into a message.
    THintController& hints = Application.Hints();
    TForm form(nullptr, "HintWindowForm");
    form.CreateHandle();
    TControl hinted(nullptr, "Hinted");
    hinted.SetParent(&form);
    hinted.Hint = "a hint";
    hinted.ShowHint = true;
    Application.HintMouseMove(&hinted);
    ASSERT_TRUE(uitest::PumpUntil([&] { return hints.Showing(); }));
    ASSERT_NE(TWinControl::FromHandle(hints.Window()), nullptr);
    EXPECT_EQ(GetWindowLongPtrW(hints.Window(), GWLP_WNDPROC), GetWindowLongPtrW(form.Handle(), GWLP_WNDPROC));
    EXPECT_EQ(SendMessageW(hints.Window(), WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    Application.CancelHint();
}

}  // namespace
