// Exceptions at the program's boundaries: a screen reader's call gets E_FAIL and the program goes
// on.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <stdexcept>
#include <string>

#include "support/ComOwner.h"
#include "ui/AccessibleTree.h"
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
