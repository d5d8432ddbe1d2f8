// Exceptions at the program's boundaries: a screen reader's call gets E_FAIL and the program goes
// on; one that escapes start-up is shown as a message and the program ends with an error code.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "support/ComOwner.h"
#include "ui/AccessibleTree.h"
#include "ui/Application.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace {

using support::ComPointer;

std::string TakeText(BSTR text) {
    std::string narrow;
    for (UINT i = 0; text && i < SysStringLen(text); ++i) narrow += static_cast<char>(text[i]);
    SysFreeString(text);
    return narrow;
}

VARIANT ChildId(LONG id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The object a screen reader gets for a window.
ComPointer<IAccessible> ObjectOf(HWND window) {
    ComPointer<IAccessible> object;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(object.Out()));
    return object;
}

// What a message box of this thread said, read and closed from inside its own message loop.
struct ShownMessage {
    int Count = 0;
    std::string Title;
    std::string Text;
    bool OverAFailedWindow = false;  // the window of a form whose creation failed was still there
};
ShownMessage g_shown;

// The window of the last form whose creation failed.
HWND g_failedWindow = nullptr;

std::string WindowText(HWND window) {
    char text[1024] = {};
    GetWindowTextA(window, text, static_cast<int>(sizeof text));
    return text;
}

void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            char className[16] = {};
            GetClassNameA(window, className, static_cast<int>(sizeof className));
            if (std::string(className) != "#32770" || !IsWindowVisible(window)) return TRUE;
            ++g_shown.Count;
            g_shown.Title = WindowText(window);
            g_shown.OverAFailedWindow = g_failedWindow && IsWindow(g_failedWindow);
            // The message is the static control with the longest text (the other holds the icon).
            EnumChildWindows(
                window,
                [](HWND child, LPARAM) -> BOOL {
                    char childClass[16] = {};
                    GetClassNameA(child, childClass, static_cast<int>(sizeof childClass));
                    std::string text = WindowText(child);
                    if (lstrcmpiA(childClass, "Static") == 0 && text.size() > g_shown.Text.size()) g_shown.Text = text;
                    return TRUE;
                },
                0);
            PostMessageW(window, WM_COMMAND, IDOK, 0);
            return FALSE;
        },
        0);
}

// A form whose creation fails after its window was made, as a layout that throws would.
class TFailingForm : public TForm {
public:
    explicit TFailingForm(const std::function<void()>& fail) : TForm(nullptr, "FailingForm") {
        SetClientSize(40, 40);
        CreateHandle();
        g_failedWindow = Handle();
        fail();
    }
};

}  // namespace

TEST(AccessibleBoundaryTest, AValueThatThrowsAnswersEFailAndTheObjectGoesOnAnswering) {
    support::ComApartment apartment;
    TForm form(nullptr, "AccessibleBoundaryForm");
    form.SetClientSize(100, 60);
    TLabel swatch(&form, "lblSwatch");
    swatch.SetParent(&form);
    swatch.SetBounds(4, 4, 20, 20);
    TEdit field(&form, "edtField");
    field.SetParent(&form);
    field.SetBounds(30, 4, 60, 20);
    form.CreateHandle();

    bool failing = true;
    auto value = [&failing](const char* shown) {
        return [&failing, shown]() -> std::string {
            if (failing) throw std::runtime_error("the colour is not known yet");
            return shown;
        };
    };
    swatch.SetAccessibleRole(TAccessibleRole::Graphic);
    swatch.SetAccessibleName("Swatch");
    swatch.SetAccessibleValue(value("#102030"));
    field.SetAccessibleName("Field");
    field.SetAccessibleValue(value("42"));

    // A windowless control is a child of its form's object; a standard control answers through
    // an object of its own, which asks the control where the system's object knows no value.
    struct Case {
        const char* what;
        HWND window;
        LONG child;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"a windowless control", form.Handle(), AccessibleChildrenOf(form).IdOf(swatch), "Swatch", "#102030"},
        {"a standard control", field.Handle(), CHILDID_SELF, "Field", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComPointer<IAccessible> object = ObjectOf(c.window);
        ASSERT_TRUE(object);
        failing = true;
        BSTR text = nullptr;
        EXPECT_EQ(object->get_accValue(ChildId(c.child), &text), E_FAIL);
        SysFreeString(text);

        text = nullptr;
        EXPECT_EQ(object->get_accName(ChildId(c.child), &text), S_OK);
        EXPECT_EQ(TakeText(text), c.name);
        failing = false;
        text = nullptr;
        EXPECT_EQ(object->get_accValue(ChildId(c.child), &text), S_OK);
        EXPECT_EQ(TakeText(text), c.value);
    }
}

TEST(StartUpTest, AStartThatThrowsIsShownAndEndsWithAnErrorCode) {
    struct Case {
        const char* what;
        std::function<TFormOwner<TForm>()> start;
        int exitCode;
        const char* message;  // nullptr: none shown
    };
    const Case cases[] = {
        {"a form whose creation fails",
         [] { return MakeForm<TFailingForm>([] { throw std::runtime_error("The layout has no row for lblNone"); }); },
         1, "The layout has no row for lblNone."},
        {"a failure of no standard type", [] { return MakeForm<TFailingForm>([] { throw 42; }); }, 1,
         "An unexpected error occurred."},
        {"a start that makes no form, as a second start does", [] { return TFormOwner<TForm>(); }, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_shown = {};
        g_failedWindow = nullptr;
        UINT_PTR timer = SetTimer(nullptr, 0, 20, AnswerMessageBox);
        int exitCode = Application.Execute(c.start);
        KillTimer(nullptr, timer);
        EXPECT_EQ(exitCode, c.exitCode);
        EXPECT_EQ(g_shown.Count, c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(g_shown.Title, Application.Title());
            EXPECT_EQ(g_shown.Text, c.message);
        }
        EXPECT_FALSE(g_shown.OverAFailedWindow) << "the message stood over the failed form's window";
    }
}
