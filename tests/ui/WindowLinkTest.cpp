// The one link from a window to its object, for the toolkit's own windows, the standard controls
// it subclasses and the edit inside the flat combo box.
#include <gtest/gtest.h>

#include "ui/Edit.h"
#include "ui/FlatComboBox.h"
#include "ui/Form.h"
#include "ui/Panel.h"

TEST(WindowLinkTest, EveryKindOfWindowReachesItsObjectWhileItLives) {
    TForm form(nullptr, "LinkTestForm");
    TPanel panel(&form, "pnlLink");
    panel.SetParent(&form);
    panel.SetBounds(0, 0, 40, 20);
    TEdit edit(&form, "edtLink");
    edit.SetParent(&form);
    edit.SetBounds(0, 30, 40, 20);
    form.CreateHandle();
    ASSERT_TRUE(panel.HandleAllocated() && edit.HandleAllocated());
    EXPECT_EQ(TWinControl::FromHandle(form.Handle()), &form);
    EXPECT_EQ(TWinControl::FromHandle(panel.Handle()), &panel);
    EXPECT_EQ(TWinControl::FromHandle(edit.Handle()), &edit);

    // Messages reach the objects: a click on our own window, a key in the subclassed EDIT.
    int clicks = 0;
    char typed = 0;
    panel.OnClick = [&](TObject*) { ++clicks; };
    edit.OnKeyPress = [&](TObject*, char& key) { typed = key; };
    SendMessageW(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(panel.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    SendMessageW(edit.Handle(), WM_CHAR, 'x', 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(typed, 'x');

    // A window of another class leads to no object, whatever it keeps in its own data.
    HWND stranger = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, form.Handle(), nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(stranger, nullptr);
    SetWindowLongPtrW(stranger, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&panel));
    EXPECT_EQ(TWinControl::FromHandle(stranger), nullptr);
    DestroyWindow(stranger);

    // A destroyed window leads nowhere, and its object knows it has none.
    HWND panelWindow = panel.Handle(), editWindow = edit.Handle();
    panel.DestroyHandle();
    edit.DestroyHandle();
    EXPECT_EQ(TWinControl::FromHandle(panelWindow), nullptr);
    EXPECT_EQ(TWinControl::FromHandle(editWindow), nullptr);
    EXPECT_FALSE(edit.HandleAllocated());
}

TEST(WindowLinkTest, TheComboBoxHearsADoubleClickInItsEditUntilBothGo) {
    TForm form(nullptr, "ComboTestForm");
    TFlatComboBox combo(&form, "cboLink");
    combo.Items = {"first", "second"};
    combo.SetParent(&form);
    combo.SetBounds(0, 0, 80, 21);
    form.CreateHandle();
    HWND edit = combo.EditHandle();
    ASSERT_NE(edit, nullptr);
    int doubleClicks = 0;
    combo.OnDblClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &combo);
        ++doubleClicks;
    };
    SendMessageW(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(doubleClicks, 1);
    // The edit still works as an edit under the new procedure.
    SetWindowTextA(edit, "typed");
    EXPECT_EQ(combo.Text(), "typed");

    combo.DestroyHandle();
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_FALSE(combo.HandleAllocated());
}
