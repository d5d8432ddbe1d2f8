#include <gtest/gtest.h>

#include <stdexcept>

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
