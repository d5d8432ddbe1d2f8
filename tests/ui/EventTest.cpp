// Events that survive their own replacement: every event of the toolkit runs a copy of its
// handler, so a handler may put another in its place while it runs (as Start turns into Stop).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ui/Application.h"
#include "ui/CommandKeys.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace {

// The addresses of the witnesses alive now. A handler carries one; after replacing itself it
// looks its own up, which reads nothing from a closure that may already be gone.
std::set<const void*>& LiveWitnesses() {
    static std::set<const void*> live;
    return live;
}

struct Witness {
    Witness() { LiveWitnesses().insert(this); }
    Witness(const Witness&) { LiveWitnesses().insert(this); }
    Witness& operator=(const Witness&) { return *this; }
    ~Witness() { LiveWitnesses().erase(this); }
};

struct Outcome {
    int Calls = 0;        // of the handler that replaces itself
    bool Intact = false;  // its closure still lived once it had replaced itself
    int LaterCalls = 0;   // of the handler it put in its place
};

// A handler for `event` that, while it runs, puts in its place one counting LaterCalls.
template <typename Event>
Event SelfReplacing(Event& event, Outcome& outcome) {
    return [witness = Witness{}, &event, &outcome](auto&&...) {
        // What the closure holds is taken before the assignment can destroy it.
        Event& target = event;
        Outcome& result = outcome;
        const void* self = &witness;
        ++result.Calls;
        target = [&result](auto&&...) { ++result.LaterCalls; };
        result.Intact = LiveWitnesses().contains(self);
    };
}

// A form that can run its creation step again, as a derived form's constructor does once.
class TEventForm : public TForm {
public:
    using TForm::FinishCreation;
    using TForm::TForm;
};

// A dialog-like form with a panel and an edit; the application's main form is another, so the
// dialog's Close hides it and leaves the application running.
struct Harness {
    Harness() {
        panel.SetParent(&form);
        panel.SetBounds(0, 0, 40, 20);
        edit.SetParent(&form);
        edit.SetBounds(0, 30, 40, 20);
        form.SetClientSize(60, 60);
        form.CreateHandle();
    }
    TForm mainForm{nullptr, "EventMainForm"};
    TEventForm form{nullptr, "EventForm"};
    TPanel panel{&form, "pnlEvents"};
    TEdit edit{&form, "edtEvents"};
};

}  // namespace

TEST(EventTest, AHandlerThatReplacesItselfRunsToItsEndAndTheNewOneRunsNext) {
    struct Case {
        const char* event;
        std::function<void(Harness&, Outcome&)> arm;
        std::function<void(Harness&)> fire;
    };
    const Case cases[] = {
        {"OnClick", [](Harness& h, Outcome& o) { h.panel.OnClick = SelfReplacing(h.panel.OnClick, o); },
         [](Harness& h) { h.panel.Click(); }},
        {"OnDblClick", [](Harness& h, Outcome& o) { h.panel.OnDblClick = SelfReplacing(h.panel.OnDblClick, o); },
         [](Harness& h) { h.panel.DblClick(); }},
        {"OnMouseDown", [](Harness& h, Outcome& o) { h.panel.OnMouseDown = SelfReplacing(h.panel.OnMouseDown, o); },
         [](Harness& h) { h.panel.MouseDown(TMouseButton::mbLeft, ssLeft, 3, 3); }},
        {"OnMouseMove", [](Harness& h, Outcome& o) { h.panel.OnMouseMove = SelfReplacing(h.panel.OnMouseMove, o); },
         [](Harness& h) { h.panel.MouseMove(0, 4, 4); }},
        {"OnMouseUp", [](Harness& h, Outcome& o) { h.panel.OnMouseUp = SelfReplacing(h.panel.OnMouseUp, o); },
         [](Harness& h) { h.panel.MouseUp(TMouseButton::mbLeft, 0, 3, 3); }},
        {"OnKeyDown", [](Harness& h, Outcome& o) { h.edit.OnKeyDown = SelfReplacing(h.edit.OnKeyDown, o); },
         [](Harness& h) { SendMessageW(h.edit.Handle(), WM_KEYDOWN, 'A', 0); }},
        {"OnKeyPress", [](Harness& h, Outcome& o) { h.edit.OnKeyPress = SelfReplacing(h.edit.OnKeyPress, o); },
         [](Harness& h) { SendMessageW(h.edit.Handle(), WM_CHAR, 'a', 0); }},
        {"the form's OnKeyDown, seeing its controls' keys first",
         [](Harness& h, Outcome& o) {
             h.form.KeyPreview = true;
             h.form.OnKeyDown = SelfReplacing(h.form.OnKeyDown, o);
         },
         [](Harness& h) {
             MSG key{h.edit.Handle(), WM_KEYDOWN, 'A', 0, 0, {}};
             Application.ProcessMessage(key);
         }},
        {"OnHelp", [](Harness& h, Outcome& o) { h.form.OnHelp = SelfReplacing(h.form.OnHelp, o); },
         [](Harness& h) {
             RunCommandKey(MSG{h.form.Handle(), WM_KEYDOWN, VK_F1, 0, 0, {}});
         }},
        {"OnCreate", [](Harness& h, Outcome& o) { h.form.OnCreate = SelfReplacing(h.form.OnCreate, o); },
         [](Harness& h) { h.form.FinishCreation(); }},
        {"OnCloseQuery", [](Harness& h, Outcome& o) { h.form.OnCloseQuery = SelfReplacing(h.form.OnCloseQuery, o); },
         [](Harness& h) { h.form.Close(); }},
        {"OnClose", [](Harness& h, Outcome& o) { h.form.OnClose = SelfReplacing(h.form.OnClose, o); },
         [](Harness& h) { h.form.Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Harness harness;
        ASSERT_NE(Application.MainForm(), &harness.form) << "closing the form would end the application";
        Outcome outcome;
        c.arm(harness, outcome);
        c.fire(harness);
        EXPECT_EQ(outcome.Calls, 1);
        EXPECT_TRUE(outcome.Intact) << "the running handler was destroyed under it";
        EXPECT_EQ(outcome.LaterCalls, 0) << "the new handler ran at once";
        c.fire(harness);
        EXPECT_EQ(outcome.Calls, 1) << "the replaced handler ran again";
        EXPECT_EQ(outcome.LaterCalls, 1) << "the new handler did not run";
    }
}
