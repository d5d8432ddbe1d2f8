// A form's window from its making to its end: its caption, and the last messages it sends as its
// owner lets it go.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ui/Edit.h"
#include "ui/Form.h"

namespace {

struct Heard {
    bool Destroy = false;       // the derived form's HandleMessage heard WM_DESTROY
    bool MemberWindow = false;  // its member control's window was still there then
};
Heard g_heard;

// A form with a control among its own members, noting what it finds as its window goes.
class TNotingForm : public TForm {
public:
    TNotingForm() : TForm(nullptr, "NotingForm") {
        field.SetParent(this);
        field.SetBounds(0, 0, 40, 20);
        SetClientSize(60, 40);
        CreateHandle();
    }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DESTROY) {
            g_heard.Destroy = true;
            g_heard.MemberWindow = field.HandleAllocated() && IsWindow(field.Handle());
        }
        return TForm::HandleMessage(message, wParam, lParam);
    }

    TEdit field{this, "edtMember"};
};

}  // namespace

TEST(FormOwnerTest, AFormsWindowGoesWhileTheWholeFormStillExists) {
    struct Case {
        const char* what;
        std::function<TFormOwner<TForm>()> make;
    };
    const Case cases[] = {
        {"made for its owner", [] { return MakeForm<TNotingForm>(); }},
        {"handed over in a std::unique_ptr", [] { return TFormOwner<TForm>(std::make_unique<TNotingForm>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_heard = {};
        TFormOwner<TForm> form = c.make();
        HWND window = form->Handle();
        ASSERT_TRUE(IsWindow(window));
        form.reset();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_TRUE(g_heard.Destroy) << "the form's own HandleMessage never heard its window go";
        EXPECT_TRUE(g_heard.MemberWindow) << "the form's members went before its window";
    }
}

// A caption outside ASCII shows the letters SetWindowTextA would show for the same bytes, each
// byte read in the code page rather than taken as a character number of its own.
TEST(FormCaptionTest, ACaptionReadsAsTheSameTextSetThroughTheCodePage) {
    const std::string caption = "Farbw\xE4hler \x80 12\xB0";  // "Farbwähler € 12°" in Windows-1252
    TForm form(nullptr, "CaptionForm");
    form.Caption = caption;
    form.CreateHandle();
    HWND plain = CreateWindowExA(0, "STATIC", caption.c_str(), 0, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(plain, nullptr);
    wchar_t shown[64] = {}, expected[64] = {};
    GetWindowTextW(form.Handle(), shown, 64);
    GetWindowTextW(plain, expected, 64);
    DestroyWindow(plain);
    EXPECT_EQ(std::wstring(shown), std::wstring(expected));
}
