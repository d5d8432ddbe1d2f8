#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Panel.h"

// A misspelt name, or a look given to a control that cannot take it, in a window's layout table
// stops the window at once instead of leaving a control unplaced or plain.
TEST(LayoutTest, ARowThatNamesNoControlOfTheFormFails) {
    TComponent form(nullptr, "Form");
    TPanel panel(&form, "Panel3");
    TLabel label(&form, "lblName");
    struct Case {
        const char* what;
        TLayoutRow row;
    };
    const Case cases[] = {
        {"no such control", {"lblNmae", "Panel3", 1, 2, 30, 13, "Name"}},
        {"no such parent", {"lblName", "Panel33", 1, 2, 30, 13, "Name"}},
        {"a parent that is no window", {"Panel3", "lblName", 1, 2, 30, 13}},
        {"a look the control cannot take", {"lblName", "Panel3", 1, 2, 30, 13, "Name", lkLowered}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ApplyLayout(form, {&c.row, 1}), std::logic_error);
    }
    const TLayoutRow good{"lblName", "Panel3", 1, 2, 30, 13, "Name", lkFixedSize};
    ApplyLayout(form, {&good, 1});
    EXPECT_EQ(label.Parent(), &panel);
    EXPECT_EQ(label.Caption(), "Name");
    EXPECT_EQ(label.Width(), 30) << "a fixed-size label keeps its designed width";
}

// Each look reaches the property of the kind of control that takes it.
TEST(LayoutTest, EachControlTakesTheLooksOfItsKind) {
    TComponent form(nullptr, "Form");
    TPanel outer(&form, "Panel1");
    TPanel panel(&form, "Panel3");
    TLabel label(&form, "lblLink");
    TImage image(&form, "imgLogo");
    TEdit edit(&form, "edtCode");
    const TLayoutRow rows[] = {
        {"Panel3", "Panel1", 0, 0, 200, 100, nullptr, lkLowered},
        {"lblLink", "Panel3", 1, 2, 30, 13, "Link", lkBold | lkLink | lkShowHint, "a hint"},
        {"imgLogo", "Panel3", 1, 20, 16, 16, nullptr, lkFixedSize},
        {"edtCode", "Panel3", 1, 40, 50, 13, "#FFFFFF", lkBorderless | lkReadOnly},
    };
    ApplyLayout(form, rows);
    EXPECT_EQ(panel.BevelOuter, TBevel::bvLowered);
    EXPECT_TRUE(label.Bold);
    EXPECT_TRUE(label.Underline);
    EXPECT_EQ(label.FontColor, clBlue);
    EXPECT_EQ(label.Cursor, crHandPoint);
    EXPECT_TRUE(label.ShowHint);
    EXPECT_FALSE(image.AutoSize);
    EXPECT_FALSE(image.ShowHint);
    EXPECT_FALSE(edit.Border);
    EXPECT_TRUE(edit.ReadOnly);
    EXPECT_EQ(edit.Text(), "#FFFFFF");
}
