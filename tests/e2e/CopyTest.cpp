// Copying a code: the copy target, its routes (Copy button, code buttons, click, double-click,
// Ctrl+C), the clipboard, and the last copied format kept across a restart.
#include <set>

#include "CopyHelpers.h"

namespace e2e {
namespace {

enum class Route { CodeButton, ClickThenCopy, DoubleClick, CtrlC };

const char* RouteName(Route route) {
    switch (route) {
        case Route::CodeButton:
            return "code button";
        case Route::ClickThenCopy:
            return "click, then Copy";
        case Route::DoubleClick:
            return "double-click";
        case Route::CtrlC:
            return "Ctrl+C";
    }
    return "?";
}

// The set drops duplicates, so equal sizes mean that no text repeats. The tests need this to tell
// from the clipboard alone which field was copied: white would fail, since its R, G and B fields
// all read 255.
bool AllDistinctAndFilled(const std::vector<std::string>& texts) {
    std::set<std::string> distinct(texts.begin(), texts.end());
    return distinct.size() == texts.size() && distinct.count("") == 0;
}

// One index names the same field throughout: in layout::kFields, in layout::kCodeButtons and in
// the vectors from Fields() and ExpectedCodes(). Index 6 is HTML in each of them, so a reordering
// in one place has to be made in the others too.
class CopyTest : public TinctoraUseTest {
protected:
    void ClickField(size_t index) { Click(Panel(layout::kFields[index].Centre)); }
    void ClickCodeButton(size_t index) { Click(Panel(layout::kCodeButtons[index])); }
    void ClickCopy() { Click(Panel(layout::kCopy)); }

    // Copies field `index` the way `route` does, from whatever the copy target was before.
    void CopyBy(Route route, size_t index) {
        switch (route) {
            case Route::CodeButton:
                ClickCodeButton(index);
                break;
            case Route::ClickThenCopy:
                ClickField(index);
                ClickCopy();
                break;
            case Route::DoubleClick:
                DoubleClick(Panel(layout::kFields[index].Centre));
                break;
            case Route::CtrlC:
                ClickField(index);  // the keyboard focus
                KeyPress('C', true);
                break;
        }
    }

    // A double-click whose hand drifts a few pixels before the second release, as hands do.
    void DoubleClickDrifting(size_t index) {
        const POINT at = Panel(layout::kFields[index].Centre);
        // Both presses land on the field's centre and only the last release is six pixels to the
        // left, so the presses still pair up as a double-click while the move arrives with the
        // button down.
        const POINT drifted{at.x - 6, at.y};
        MovePointer(at);
        MouseButtonAt(at, true, true);
        MouseButtonAt(at, true, false);
        MouseButtonAt(at, true, true);
        MovePointer(drifted);
        MouseButtonAt(drifted, true, false);
    }

    // The clipboard still holds the test's text once the program has handled all input so far.
    void ExpectNothingCopied() {
        // Waiting for the sentinel with ClipboardShows would succeed at once, before the program
        // had acted on the click. The barrier comes first so that a late copy is caught.
        ASSERT_NO_FATAL_FAILURE(Barrier());
        EXPECT_EQ(ClipboardNow(), kSentinel);
    }
    // Makes another field the copy target (a code button copies it on the way).
    void TargetAnotherField(size_t index, const std::vector<std::string>& texts) {
        ClickCodeButton(index);
        // The button's own copy has to arrive before the sentinel is put back; otherwise it could
        // overwrite the sentinel later and pass for a copy by the step under test.
        ASSERT_TRUE(ClipboardShows(texts[index])) << "code button " << layout::kFields[index].Format;
        ASSERT_TRUE(PutSentinel());
    }
};

TEST_F(CopyTest, EachCodeButtonCopiesItsOwnFieldAndBecomesTheCopyTarget) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    Launch(OptionsFile(0, 0, 117, 118, 1, "G").c_str());
    ASSERT_NO_FATAL_FAILURE(PickSolid());
    const std::vector<std::string> texts = ExpectedCodes(kSolidColor);
    ASSERT_TRUE(AllDistinctAndFilled(texts));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(layout::kFields[i].Format);
        ASSERT_TRUE(PutSentinel());
        ClickCodeButton(i);
        EXPECT_TRUE(ClipboardShows(texts[i])) << "the clipboard holds " << ClipboardNow();
        // The clipboard already holds the expected text from the code button, so without a fresh
        // sentinel the check after Copy would pass even if Copy did nothing.
        ASSERT_TRUE(PutSentinel());
        ClickCopy();
        EXPECT_TRUE(ClipboardShows(texts[i])) << "Copy after the code button: " << ClipboardNow();
    }
    // The loop ends on the last field, VB. Reading the format closes the program, so nothing may
    // use the window after this.
    EXPECT_EQ(LastFormatInFile(), "VB");
}

// Before each route another field is made the copy target, so the expected text can only appear if
// the route itself switches to field `i`.
TEST_F(CopyTest, AClickChoosesAFieldWhileADoubleClickAndCtrlCCopyIt) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    Launch();
    ASSERT_NO_FATAL_FAILURE(PickSolid());
    const std::vector<std::string> texts = ExpectedCodes(kSolidColor);
    ASSERT_TRUE(AllDistinctAndFilled(texts));
    for (Route route : {Route::ClickThenCopy, Route::DoubleClick, Route::CtrlC}) {
        for (size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << RouteName(route) << " on " << layout::kFields[i].Format);
            // The next field, wrapping at the end: with ten fields, 9 is paired with 0. It differs
            // from `i` as long as there is more than one field.
            const size_t other = (i + 1) % texts.size();
            if (route == Route::CtrlC) {
                // The field keeps the keyboard focus while a code button makes another field the target.
                ClickField(i);
            }
            ASSERT_NO_FATAL_FAILURE(TargetAnotherField(other, texts));
            switch (route) {
                case Route::ClickThenCopy:
                    ClickField(i);
                    ASSERT_NO_FATAL_FAILURE(ExpectNothingCopied()) << "a click alone copies nothing";
                    ClickCopy();
                    break;
                case Route::DoubleClick:
                    DoubleClickDrifting(i);
                    break;
                // Ctrl+C: the field was clicked before the target changed, and another click here
                // would make it the target again and hide whether the key follows the focus.
                default:
                    KeyPress('C', true);
                    break;
            }
            EXPECT_TRUE(ClipboardShows(texts[i])) << "the clipboard holds " << ClipboardNow();
            if (route == Route::DoubleClick) {
                // The whole text, not the word under the pointer, and it stays selected.
                ASSERT_NO_FATAL_FAILURE(Barrier());
                DWORD_PTR selection = 0;
                // With both pointers null, EM_GETSEL reports the selection only in its result:
                // start in the low word, end in the high word. For "#C81E5A" fully selected that
                // is 0 and 7. The timeout keeps a hung program from blocking the test.
                SendMessageTimeoutW(FieldWindow(i), EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &selection);
                EXPECT_EQ(LOWORD(selection), 0);
                EXPECT_EQ(HIWORD(selection), texts[i].size());
            }
        }
    }
    // Each route ends on the last field, so VB is the format copied last.
    EXPECT_EQ(LastFormatInFile(), "VB");
}

TEST_F(CopyTest, CtrlCopiesWithCOrKeypadThreeWhateverShiftAndAltDo) {
    Launch();
    // No colour is picked here: the codes shown at the start serve as the expected texts, provided
    // that they are all different.
    const std::vector<std::string> texts = Fields();
    ASSERT_TRUE(AllDistinctAndFilled(texts));
    struct Case {
        const char* Name;
        WORD Key;
        bool Ctrl, Shift, Alt;
        bool Copies;
    };
    const Case cases[] = {
        {"Ctrl+C", 'C', true, false, false, true},    {"Ctrl+Shift+C", 'C', true, true, false, true},
        {"Ctrl+Alt+C", 'C', true, false, true, true}, {"Ctrl+keypad 3", VK_NUMPAD3, true, false, false, true},
        {"C", 'C', false, false, false, false},       {"Shift+C", 'C', false, true, false, false},
        {"Ctrl+D", 'D', true, false, false, false},
    };
    const size_t html = 6, red = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The focus goes to HTML first and the copy target to red second. A key that copied the
        // target instead of the focused field would leave red's text on the clipboard and fail the
        // comparison.
        ClickField(html);
        ASSERT_NO_FATAL_FAILURE(TargetAnotherField(red, texts));
        KeyPress(c.Key, c.Ctrl, c.Shift, c.Alt);
        if (c.Copies) {
            EXPECT_TRUE(ClipboardShows(texts[html])) << "the clipboard holds " << ClipboardNow();
        } else {
            ASSERT_NO_FATAL_FAILURE(ExpectNothingCopied());
        }
    }
    ASSERT_TRUE(app->Close());
}

TEST_F(CopyTest, TheCopiedFormatIsSavedAndTheCopyButtonCopiesItAfterARestart) {
    struct Case {
        Route How;
        size_t Field;
        const char* Saved;
    };
    // None of the saved names is G, the format each case starts with, so finding one in the file
    // shows that the copy changed it.
    const Case cases[] = {
        {Route::CodeButton, 7, "DELPHI"}, {Route::CodeButton, 8, "VC"},      {Route::DoubleClick, 0, "R"},
        {Route::CtrlC, 5, "L"},           {Route::ClickThenCopy, 6, "HTML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << RouteName(c.How) << " on " << c.Saved);
        Launch(OptionsFile(0, 0, 117, 118, 1, "G").c_str());
        const std::vector<std::string> texts = Fields();
        ASSERT_TRUE(AllDistinctAndFilled(texts));
        ASSERT_TRUE(PutSentinel());
        CopyBy(c.How, c.Field);
        EXPECT_TRUE(ClipboardShows(texts[c.Field]));
        // This closes the program, which is when the options file is written; the launch below
        // then reads that file.
        EXPECT_EQ(LastFormatInFile(), c.Saved);

        Launch();
        // The clipboard still holds the text copied before the restart, which could equal the one
        // expected now.
        ASSERT_TRUE(PutSentinel());
        ClickCopy();
        // The fields are read again because the expected text is what this second run shows.
        EXPECT_TRUE(ClipboardShows(Fields()[c.Field])) << "the clipboard holds " << ClipboardNow();
        ASSERT_TRUE(app->Close());
    }
}

TEST_F(CopyTest, AtStartTheCopyTargetIsTheFieldNamedByTheLastFormatInTheFile) {
    struct Case {
        const char* Name;
        bool WithFile;
        const char* LastFormat;
        int Copied;  // the field the Copy button copies, or -1 for none
        const char* Saved;
    };
    const Case cases[] = {
        {"HTML", true, "HTML", 6, "HTML"},
        {"other letter case", true, "dElPhI", 7, "DELPHI"},
        {"empty", true, "", -1, ""},
        {"no such field", true, "Nonsense", -1, "Nonsense"},
        {"no options file", false, "", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case left a file behind when its program closed, and the case without a
        // file must not find it.
        sandbox.RemoveFile(L"tcr.ini");
        if (c.WithFile) {
            Launch(OptionsFile(0, 0, 117, 118, 1, c.LastFormat).c_str());
        } else {
            Launch();
        }
        const std::vector<std::string> texts = Fields();
        ASSERT_TRUE(AllDistinctAndFilled(texts));
        ASSERT_TRUE(PutSentinel());
        ClickCopy();
        // -1 has to be kept away from the cast below, which would turn it into a huge index.
        if (c.Copied >= 0) {
            EXPECT_TRUE(ClipboardShows(texts[static_cast<size_t>(c.Copied)]))
                << "the clipboard holds " << ClipboardNow();
        } else {
            // Nothing to copy: no text, no message.
            ASSERT_NO_FATAL_FAILURE(ExpectNothingCopied());
            // This looks for a box without waiting, so it relies on the barrier just passed: by
            // then the click on Copy has been handled.
            EXPECT_FALSE(MessageBoxShown());
        }
        // A copy writes the field's own spelling, so "dElPhI" comes back as "DELPHI", while
        // "Nonsense" matches no field, copies nothing and is kept as it was.
        EXPECT_EQ(LastFormatInFile(), c.Saved);
    }
}

TEST_F(CopyTest, AClipboardHeldByAnotherProgramStopsTheCopyWithAMessageAndChangesNothing) {
    struct Case {
        const char* Name;
        std::function<void()> Copy;
    };
    const Case cases[] = {
        {"Copy button", [this] { ClickCopy(); }},
        {"code button", [this] { ClickCodeButton(6); }},
        {"double-click", [this] { DoubleClick(Panel(layout::kFields[7].Centre)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Launch(OptionsFile(0, 0, 117, 118, 1, "G").c_str());
        // The sentinel has to be in place before the holder opens the clipboard, since it could
        // not be set afterwards.
        ASSERT_TRUE(PutSentinel());
        {
            // The inner scope releases the clipboard before ClipboardNow reads it below; with the
            // holder still alive that read would time out and return its placeholder text.
            ClipboardHolder holder;
            ASSERT_TRUE(holder.Holding());
            c.Copy();
            HWND box = app->WaitForMessageBox();
            ASSERT_NE(box, nullptr) << "no message";
            EXPECT_EQ(Tinctora::MessageBoxText(box), "Cannot open clipboard.");
            EXPECT_TRUE(Tinctora::DismissMessageBox(box));
        }
        EXPECT_EQ(ClipboardNow(), kSentinel);
        // The code button and the double-click aim at HTML and DELPHI, so G shows that a failed
        // copy does not change the saved format.
        EXPECT_EQ(LastFormatInFile(), "G");
    }
}

}  // namespace
}  // namespace e2e
