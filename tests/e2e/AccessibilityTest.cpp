// Tinctora as a screen reader sees it, from another process: the trees of the three windows, the
// default actions, hit tests, the events, and objects that outlive their window.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CopyHelpers.h"
#include "OptionsDialog.h"
#include "PatternWindow.h"
#include "Pictures.h"
#include "ScreenReader.h"

namespace e2e {
namespace {

// The states a row is judged by; focus depends on where the keyboard happens to be.
constexpr LONG kJudgedStates = STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_PRESSED | STATE_SYSTEM_CHECKED |
                               STATE_SYSTEM_READONLY | STATE_SYSTEM_INVISIBLE;

// One child a window is expected to serve. States holds the words StateText gives for the judged
// states, so an empty string means that none of them is set, not that the state goes unchecked.
struct ExpectedRow {
    const char* Name;
    LONG Role;
    const char* States;
};

// The children of a window's object, one line each, for a readable difference.
std::vector<std::string> TreeLines(const AccessibleElement& object) {
    // The state is masked before it becomes text, so a focused control gives the same line as an
    // unfocused one and the comparison does not depend on where the focus is.
    std::vector<std::string> lines;
    for (const AccessibleRow& row : object.ChildRows()) {
        lines.push_back(row.Name + " | " + RoleText(row.Role) + " | " + StateText(row.State & kJudgedStates));
    }
    return lines;
}

// Builds its lines in the same form as the overload above, so that comparing the two vectors
// checks names, roles, states, order and number of children in one go, and a failure prints
// readable text.
std::vector<std::string> TreeLines(const std::vector<ExpectedRow>& rows) {
    std::vector<std::string> lines;
    for (const ExpectedRow& row : rows)
        lines.push_back(std::string(row.Name) + " | " + RoleText(row.Role) + " | " + row.States);
    return lines;
}

// kText is a fixed label and kField an edit field. Several names occur more than once in a window,
// such as "HTML" for a button and a field, so a lookup by name often needs the role as well.
constexpr LONG kButton = ROLE_SYSTEM_PUSHBUTTON, kText = ROLE_SYSTEM_STATICTEXT, kField = ROLE_SYSTEM_TEXT;

// The ten code fields' names, in the order R, G, B, H, S, L, HTML, DELPHI, VC, VB.
const char* const kFieldNames[] = {"R", "G", "B", "H", "S", "L", "HTML", "Delphi", "C++", "VB"};

class AccessibilityTest : public TinctoraTest {
protected:
    // Asks the window for its object anew on each call, so a test that wants to follow one control
    // across a change must keep the element itself. The program has to be launched first.
    AccessibleElement Picker() const { return AccessibleElement::FromWindow(app->Window()); }
    // Opens a dialog as a screen reader would, without the mouse. A failed action is recorded but
    // does not end the test here, so callers check the returned window before they use it.
    HWND OpenByDefaultAction(const char* button, const char* title) {
        EXPECT_EQ(Picker().ChildNamed(button, kButton).DoDefaultAction(), S_OK) << button;
        return app->WaitForWindow(title);
    }

    // As a fixture member it is set up before the test body runs and torn down after it, so the
    // elements and listeners a test holds as locals are released while COM is still available.
    ComApartment apartment;
};

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasANameARoleAndItsState) {
    // The values chosen here come back in the expectations below: zoom 3 is the Magnifier's value,
    // key 117 reads as F6, and the first 0 leaves automatic copy unchecked, which is what makes
    // the template controls unavailable.
    Launch(OptionsFile(0, 0, 117, 118, 3, "HTML", "$HTML").c_str());
    // Windowless controls first, title bar then client area, each in its parent's order; then
    // the windows, as the eye reads them.
    const std::vector<ExpectedRow> picker = {{"Close", kButton, ""},
                                             {"TCR", kText, "read-only"},
                                             {"Need Help? Please Click here!", kButton, ""},
                                             {"Have a rest.", kButton, ""},
                                             {"Color", ROLE_SYSTEM_GRAPHIC, "read-only"},
                                             {"Zoom:", kText, "read-only"},
                                             {"Magnifier", ROLE_SYSTEM_GRAPHIC, "read-only"},
                                             {"R", kButton, ""},
                                             {"G", kButton, ""},
                                             {"B", kButton, ""},
                                             {"H", kButton, ""},
                                             {"S", kButton, ""},
                                             {"L", kButton, ""},
                                             {"HTML", kButton, ""},
                                             {"Delphi", kButton, ""},
                                             {"C++", kButton, ""},
                                             {"VB", kButton, ""},
                                             {"%", kText, "read-only"},
                                             {"%", kText, "read-only"},
                                             {"%", kText, "read-only"},
                                             {"Color Name:", kText, "read-only"},
                                             {"Start", kButton, ""},
                                             {"Copy", kButton, ""},
                                             {"Option", kButton, ""},
                                             {"About", kButton, ""},
                                             {"Zoom:", kField, "read-only"},
                                             {"Zoom:", ROLE_SYSTEM_SPINBUTTON, ""},
                                             {"R", kField, "read-only"},
                                             {"H", kField, "read-only"},
                                             {"G", kField, "read-only"},
                                             {"S", kField, "read-only"},
                                             {"B", kField, "read-only"},
                                             {"L", kField, "read-only"},
                                             {"Color Name:", ROLE_SYSTEM_COMBOBOX, ""},
                                             {"HTML", kField, "read-only"},
                                             {"Delphi", kField, "read-only"},
                                             {"C++", kField, "read-only"},
                                             {"VB", kField, "read-only"}};
    AccessibleElement object = Picker();
    ASSERT_TRUE(object) << "the picker window serves no object";
    EXPECT_EQ(object.Name(), "TCR");
    EXPECT_EQ(object.Role(), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(TreeLines(object), TreeLines(picker));
    // The swatch and the magnifier are graphics, so a reader learns their content only from the
    // value: the colour as an HTML code and the zoom as a number.
    EXPECT_EQ(object.ChildNamed("Color").Value(), "#1074C0");
    EXPECT_EQ(object.ChildNamed("Magnifier").Value(), "3");
    EXPECT_EQ(object.ChildNamed("Start").DefaultAction(), "Press");

    // With automatic copy off, its controls are unavailable, and so is the picker under the dialog.
    HWND dialog = OpenByDefaultAction("Option", "Option");
    ASSERT_NE(dialog, nullptr) << "the Option button's default action opened no dialog";
    // "Custom format" appears twice, as the radio button and as its edit field. The radio button
    // stays checked while unavailable: switching automatic copy off blocks the choice but does not
    // forget it.
    const std::vector<ExpectedRow> options = {
        {"Close", kButton, ""},
        {"Option", kText, "read-only"},
        {"Need Help? Please Click here!", kButton, ""},
        {"OK", kButton, ""},
        {"Cancel", kButton, ""},
        {"Reference: $R=R, $G=G, $B=B; $H=H, $S=S, $L=L\n$HTML=HTML, $DELPHI=Delphi, $VC=C++, $VB=VB", kText,
         "unavailable read-only"},
        {"Start/Stop picking color", kText, "read-only"},
        {"Copy color code to clipboard", kText, "read-only"},
        {"Automatically copy color code to clipboard", ROLE_SYSTEM_CHECKBUTTON, ""},
        {"Custom format", ROLE_SYSTEM_RADIOBUTTON, "unavailable checked"},
        {"Custom format", kField, "unavailable"},
        {"Last copied format", ROLE_SYSTEM_RADIOBUTTON, "unavailable"},
        {"ShortCut Setting", ROLE_SYSTEM_GROUPING, ""},
        {"Start/Stop picking color", ROLE_SYSTEM_HOTKEYFIELD, ""},
        {"Copy color code to clipboard", ROLE_SYSTEM_HOTKEYFIELD, ""}};
    AccessibleElement optionsObject = AccessibleElement::FromWindow(dialog);
    EXPECT_EQ(optionsObject.Name(), "Option");
    EXPECT_EQ(TreeLines(optionsObject), TreeLines(options));
    EXPECT_EQ(optionsObject.ChildNamed("Start/Stop picking color", ROLE_SYSTEM_HOTKEYFIELD).Value(), "F6");
    EXPECT_EQ(optionsObject.ChildNamed("Automatically copy color code to clipboard").DefaultAction(), "Check");
    // The state alone is not enough: a client can call the default action whatever the state says,
    // so the control itself must refuse it.
    EXPECT_TRUE(FAILED(optionsObject.ChildNamed("Last copied format").DoDefaultAction()))
        << "an unavailable radio button was selected";
    AccessibleElement start = Picker().ChildNamed("Start");
    EXPECT_TRUE(start.State() & STATE_SYSTEM_UNAVAILABLE) << "the picker takes no input under the dialog";
    EXPECT_TRUE(FAILED(start.DoDefaultAction()));
    EXPECT_EQ(optionsObject.ChildNamed("Cancel").DoDefaultAction(), S_OK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); })) << "Cancel's default action did not close the dialog";
    // Checked only after the dialog has gone, so that a Start which had been held back until the
    // picker took input again would show up here too.
    EXPECT_FALSE(Picking()) << "Start ran although it was unavailable";

    dialog = OpenByDefaultAction("About", "About");
    ASSERT_NE(dialog, nullptr) << "the About button's default action opened no dialog";
    const std::vector<ExpectedRow> about = {{"Close", kButton, ""},
                                            {"About", kText, "read-only"},
                                            {"Tinctora 1.2", kText, "read-only"},
                                            {"Web Site:", kText, "read-only"},
                                            {"Email:", kText, "read-only"},
                                            {"tinctora.example.org", ROLE_SYSTEM_LINK, ""},
                                            {"support@tinctora.example.org", ROLE_SYSTEM_LINK, ""},
                                            {"OK", kButton, ""}};
    EXPECT_EQ(TreeLines(AccessibleElement::FromWindow(dialog)), TreeLines(about));
    EXPECT_EQ(AccessibleElement::FromWindow(dialog).ChildNamed("OK").DoDefaultAction(), S_OK);
    // Waits for the window to be destroyed, not just for the action to return, so that the program
    // is not asked to close while its dialog is still open.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); })) << "OK's default action did not close the dialog";
    ASSERT_TRUE(app->Close());
}

TEST_F(AccessibilityTest, StartRunByItsDefaultActionPicksAndTheColourCanBeRead) {
    PatternWindow pattern(kPatternRect, PatternColor);
    Launch();
    // Listens before the pick starts; the change of name to "Stop" can come at once and would be
    // missed by a listener set up after the action.
    EventListener events(app->ProcessId());
    AccessibleElement start = Picker().ChildNamed("Start", kButton);
    ASSERT_TRUE(start);
    ASSERT_EQ(start.DoDefaultAction(), S_OK);
    ASSERT_TRUE(WaitUntil([&] { return Picking(); })) << "Start's default action did not start a pick";
    EXPECT_TRUE(events.WaitFor([](const ReceivedEvent& e) {
        return e.Event == EVENT_OBJECT_NAMECHANGE && e.Name == "Stop";
    })) << "no name change to Stop";
    // The element fetched as "Start" is still the same button under its new name, so it can be
    // used again below to stop the pick.
    EXPECT_EQ(start.Name(), "Stop");

    // A fatal failure inside the helper only returns from the helper; this wrapper makes it end
    // the test as well. The point lies just inside the pattern's top left corner.
    ASSERT_NO_FATAL_FAILURE(WaitForCaptureSurface(POINT{kPatternRect.left + 1, kPatternRect.top + 1}));
    const COLORREF color = PatternColor(120, 70);
    const std::vector<std::string> codes = ExpectedCodes(color);
    // The pointer goes to the spot 120 right and 70 down from the pattern's corner, the same
    // position PatternColor was asked for. Waiting for the HTML field, index 6, makes sure the
    // colour has arrived before the pick is stopped.
    ASSERT_TRUE(MoveUntil(POINT{kPatternRect.left + 120, kPatternRect.top + 70}, [&] { return Field(6) == codes[6]; }));
    ASSERT_EQ(start.DoDefaultAction(), S_OK);
    ASSERT_TRUE(WaitUntil([&] { return !Picking(); })) << "Stop's default action did not end the pick";

    // What a reader finds after the pick: each code under its name, the swatch's colour, and the
    // events that announced them.
    AccessibleElement picker = Picker();
    std::vector<std::pair<std::string, std::string>> announced;
    // ExpectedCodes and kFieldNames share one order, so an index pairs each code with its field.
    // The role is needed because a button bears the same name.
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(picker.ChildNamed(kFieldNames[i], kField).Value(), codes[i]) << kFieldNames[i];
        announced.emplace_back(kFieldNames[i], codes[i]);
    }
    EXPECT_EQ(picker.ChildNamed("Color").Value(), codes[6]);
    announced.emplace_back("Color", codes[6]);
    // Compares the value as well as the name, since the fields can also announce colours met on
    // the way to the final spot, and those must not count.
    auto wasAnnounced = [&](const std::pair<std::string, std::string>& nameAndValue) {
        return std::any_of(events.Events().begin(), events.Events().end(), [&](const ReceivedEvent& e) {
            return e.Event == EVENT_OBJECT_VALUECHANGE && e.Name == nameAndValue.first &&
                   e.Value == nameAndValue.second;
        });
    };
    // The result is left unused on purpose: if the wait runs out, the loop below names each field
    // whose event did not come, which a single failure here could not do.
    WaitUntil([&] { return std::all_of(announced.begin(), announced.end(), wasAnnounced); });
    for (const auto& nameAndValue : announced) {
        EXPECT_TRUE(wasAnnounced(nameAndValue)) << "no value change announced " << nameAndValue.first;
    }
    ASSERT_TRUE(app->Close());
}

TEST_F(AccessibilityTest, HitTestsFindTheControlAndTheFocusIsAnnounced) {
    // The leading 1 turns automatic copy on. Without it the template field would be unavailable,
    // as the first test shows, and could not take the focus further down.
    Launch(OptionsFile(1, 0, 117, 118, 1, "HTML", "$HTML").c_str());
    const POINT copy = Panel(layout::kCopy);
    // Asks the system what lies at a screen point, while the HitTest below asks the picker's own
    // object about the same point; both ways have to lead to the Copy button.
    AccessibleElement atPoint = AccessibleElement::FromPoint(copy);
    EXPECT_EQ(atPoint.Name(), "Copy");
    EXPECT_EQ(atPoint.Role(), kButton);
    RECT location = atPoint.Location();
    EXPECT_TRUE(PtInRect(&location, copy)) << "Copy's location does not hold the point over it";
    EXPECT_EQ(Picker().HitTest(copy).Name(), "Copy");
    // "HTML" names both a button and a field, so the role check is what proves that the point led
    // to the field.
    AccessibleElement field = Picker().HitTest(Panel(layout::kFields[6].Centre));
    EXPECT_EQ(field.Name(), "HTML");
    EXPECT_EQ(field.Role(), kField);

    // The focus lands in the colour list's edit, which carries the list's name.
    EventListener events(app->ProcessId());
    ASSERT_TRUE(FocusOn(Panel(layout::kColorList)));
    EXPECT_TRUE(events.WaitFor([](const ReceivedEvent& e) {
        return e.Event == EVENT_OBJECT_FOCUS && e.Name == "Color Name:";
    })) << "no focus event named the colour list";

    HWND dialog = OpenByDefaultAction("Option", "Option");
    ASSERT_NE(dialog, nullptr);
    OptionsDialog options(dialog);
    ASSERT_TRUE(options.FocusControl(options.TemplateEdit()));
    // The event has to carry the template text too, so that a reader can speak the field's content
    // on arrival; "$HTML" is the template given at launch.
    EXPECT_TRUE(events.WaitFor([](const ReceivedEvent& e) {
        return e.Event == EVENT_OBJECT_FOCUS && e.Name == "Custom format" && e.Value == "$HTML";
    })) << "no focus event named the template field";

    // An object held after its window has gone answers with an error, and the program goes on.
    AccessibleElement held = AccessibleElement::FromWindow(dialog);
    // Both elements, the dialog's own and that of a child in it, have to be fetched while the
    // dialog is still there.
    AccessibleElement heldButton = held.ChildNamed("OK");
    options.ClickCancel();
    // The window must really be gone before the calls below, because until then the held objects
    // could still answer with success.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    EXPECT_TRUE(FAILED(held.NameResult()));
    EXPECT_TRUE(FAILED(heldButton.DoDefaultAction()));
    // A fresh request to the picker shows that the calls on the dead objects did the program no
    // harm.
    EXPECT_EQ(Picker().ChildNamed("Copy").Name(), "Copy");
    ASSERT_TRUE(app->Close());
}

}  // namespace
}  // namespace e2e
