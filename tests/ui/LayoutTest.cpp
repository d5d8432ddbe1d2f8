#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Panel.h"

// A row names its control and parent by the objects themselves: a name, or a parent that is no
// window, does not compile.
static_assert(!std::is_constructible_v<TLayoutRow, const char*, const char*, int, int, int, int>);
static_assert(!std::is_constructible_v<TLayoutRow, TPanel&, TLabel&, int, int, int, int>);
static_assert(std::is_constructible_v<TLayoutRow, TLabel&, TPanel&, int, int, int, int>);

// A look or a text given to a control that cannot take it stops the window at once instead of leaving the
// control plain.
TEST(LayoutTest, ARowPlacesItsControlAndRejectsALookOrTextTheControlCannotTake) {
    TComponent form(nullptr, "Form");
    TPanel panel(&form, "Panel3");
    TLabel label(&form, "lblName");
    const TLayoutRow lowered{label, panel, 1, 2, 30, 13, "Name", lkLowered};
    EXPECT_THROW(ApplyLayout({&lowered, 1}), std::logic_error);
    TImage image(&form, "imgLogo");
    const TLayoutRow captioned{image, panel, 1, 20, 16, 16, "Logo"};
    EXPECT_THROW(ApplyLayout({&captioned, 1}), std::logic_error) << "an image shows no text";
    const TLayoutRow good{label, panel, 1, 2, 30, 13, "Name", lkFixedSize};
    ApplyLayout({&good, 1});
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
        {panel, outer, 0, 0, 200, 100, nullptr, lkLowered},
        {label, panel, 1, 2, 30, 13, "Link", lkBold | lkLink | lkShowHint, "a hint"},
        {image, panel, 1, 20, 16, 16, nullptr, lkFixedSize},
        {edit, panel, 1, 40, 50, 13, "#FFFFFF", lkBorderless | lkReadOnly},
    };
    ApplyLayout(rows);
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
