// Paste Color: the clipboard's text is read as a colour, from the command menu or with Ctrl+V
// anywhere in the picker but the zoom field, and shown as a chosen named colour is: the codes, the
// swatch, the newest recent colour. A dropped alpha and a gamut mapping are told in a note; a text
// that is no colour gives its message and changes nothing.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CopyHelpers.h"

namespace e2e {
namespace {

constexpr COLORREF kBlue = RGB(0x1F, 0x6F, 0xEB);
constexpr COLORREF kOrange = RGB(0xE6, 0x77, 0x0D);

// The notes, as the manual gives them.
constexpr char kAlphaNote[] = "The color's alpha (transparency) was dropped: Tinctora shows colors without it.";
constexpr char kGamutNote[] = "The color lies outside sRGB: CSS gamut mapping brought it into sRGB.";
// What a text that is no colour of any one form is told was expected.
constexpr char kAnyForm[] =
    "a color name, #RRGGBB, $00BBGGRR, 0xBBGGRR, &H00BBGGRR&, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), "
    "color() or three numbers";

// The recent colours in tcr-recent.ini, newest first.
std::vector<std::string> RecentColorLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : CrLfLines(text))
        if (line.rfind("Color", 0) == 0) lines.push_back(line);
    return lines;
}

class PasteTest : public TinctoraUseTest {
protected:
    static POINT FieldPoint(size_t index) { return layout::kFields[index].Centre; }

    void PutOnClipboard(const std::string& text) {
        ASSERT_TRUE(WaitUntil([&] { return SetClipboardText(text); }, 2000ms)) << "the clipboard could not be set";
    }

    // Leaves the clipboard with no text at all.
    void EmptyTheClipboard() {
        ASSERT_TRUE(WaitUntil(
            [] {
                if (!OpenClipboard(nullptr)) return false;
                EmptyClipboard();
                CloseClipboard();
                return true;
            },
            2000ms));
        ASSERT_FALSE(IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_UNICODETEXT));
    }

    // The control at a designed point of the panel has the keyboard focus with the picker in front:
    // after a message box it comes back by itself; otherwise it is clicked.
    void Focus(POINT designed) {
        HWND control = app->ChildAt(Panel(designed));
        auto focused = [&] { return GetForegroundWindow() == app->Window() && FocusOf(app->Window()) == control; };
        if (WaitUntil(focused, 1000ms)) return;
        ASSERT_TRUE(FocusOn(Panel(designed)))
            << "the control at " << designed.x << "," << designed.y << " did not take the focus";
    }

    // Ctrl+V in the control at a designed point, until `shown` holds.
    bool PasteWithKeys(POINT designed, const std::function<bool()>& shown) {
        Focus(designed);
        if (::testing::Test::HasFatalFailure()) return false;
        KeyPress('V', true);
        return WaitUntil(shown);
    }

    // The message of the box the program shows, closed after.
    std::string BoxMessage() {
        HWND box = app->WaitForMessageBox();
        if (!box) return "<no message>";
        std::string message = Tinctora::MessageBoxText(box);
        EXPECT_TRUE(Tinctora::DismissMessageBox(box));
        return message;
    }

    // Waits until the program has handled all input so far and shows no message.
    void ExpectNoMessage(const char* after) {
        ASSERT_NO_FATAL_FAILURE(Barrier());
        EXPECT_FALSE(MessageBoxShown()) << "a message after " << after << ": \""
                                        << Tinctora::MessageBoxText(app->WaitForMessageBox(0ms)) << "\"";
    }

    void ExpectShows(COLORREF color) {
        EXPECT_EQ(Fields(), ExpectedCodes(color));
        EXPECT_TRUE(ScreenShows(Panel(layout::kSwatch), color));
    }

    // The R, G and B fields lie within 1 of `color` in each channel.
    bool ShowsWithinOne(COLORREF color) const {
        const int channels[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
        for (size_t i = 0; i < 3; ++i) {
            const std::string text = Field(i);
            if (text.empty() || std::abs(std::atoi(text.c_str()) - channels[i]) > 1) return false;
        }
        return true;
    }

    // Opens the command menu from the keyboard and returns it as the screen shows it, read once two
    // readings agree; closes it after.
    std::vector<COLORREF> CommandMenuPicture(SIZE& size) {
        std::vector<COLORREF> picture;
        Focus(FieldPoint(6));
        if (::testing::Test::HasFatalFailure()) return picture;
        KeyPress(VK_APPS);
        EXPECT_TRUE(WaitUntil([&] { return Menus().size() == 1; })) << "the menu key opened no menu";
        if (Menus().size() != 1) return picture;
        RECT area;
        GetWindowRect(Menus()[0], &area);
        size = SIZE{area.right - area.left, area.bottom - area.top};
        EXPECT_TRUE(WaitUntil([&] {
            std::vector<COLORREF> before = picture;
            picture = ScreenArea(area);
            return !picture.empty() && picture == before;
        })) << "the menu did not come to rest";
        KeyPress(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return Menus().empty(); })) << "Escape left the menu open";
        return picture;
    }

    std::vector<std::string> CloseAndReadRecent() {
        EXPECT_TRUE(app->Close()) << "the program did not end";
        return RecentColorLines(sandbox.ReadFile(L"tcr-recent.ini").value_or(""));
    }
};

TEST_F(PasteTest, TheMenuPastesAColourThatBecomesTheNewestRecentColourAndCopyGivesIt) {
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    // The HTML field is chosen for Copy and has the focus, so the menu key reaches the picker.
    ASSERT_NO_FATAL_FAILURE(Focus(FieldPoint(6)));
    // Spaces, the case of the letters and a closing ";" do not matter.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("  RGB(31, 111, 235);\r\n"));
    DWORD sequence = GetClipboardSequenceNumber();
    ASSERT_TRUE(ChooseCommand('P', [&] { return Field(6) == HtmlCode(kBlue); }))
        << "Paste Color did not show the colour; the HTML field shows " << Field(6);
    ExpectShows(kBlue);
    ASSERT_NO_FATAL_FAILURE(ExpectNoMessage("a colour of alpha 1 inside sRGB"));
    EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "pasting changed the clipboard";

    // Copy after a paste copies the pasted colour.
    ASSERT_NO_FATAL_FAILURE(Focus(FieldPoint(6)));
    ASSERT_TRUE(ChooseCommand('C', [&] { return GetClipboardSequenceNumber() != sequence; })) << "Copy copied nothing";
    EXPECT_TRUE(WaitForClipboard(sequence, "#1F6FEB"));

    // A second colour, as Delphi writes it, becomes the newest; Copy As gives it too.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("$000D77E6"));
    ASSERT_NO_FATAL_FAILURE(Focus(FieldPoint(6)));
    ASSERT_TRUE(ChooseCommand('P', [&] { return Field(6) == HtmlCode(kOrange); }))
        << "the HTML field shows " << Field(6);
    ExpectShows(kOrange);
    sequence = GetClipboardSequenceNumber();
    EXPECT_TRUE(ChooseByRightClick('Y', {'R'}, [&] { return GetClipboardSequenceNumber() != sequence; }))
        << "Copy As copied nothing";
    EXPECT_TRUE(WaitForClipboard(sequence, "rgb(230 119 13)"));
    EXPECT_EQ(CloseAndReadRecent(), (std::vector<std::string>{"Color1=#E6770D", "Color2=#1F6FEB"}));
}

TEST_F(PasteTest, CtrlVPastesInAReadOnlyCodeFieldAndTheColourListButNotInTheZoomField) {
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("#1f6feb"));
    ASSERT_TRUE(PasteWithKeys(FieldPoint(7), [&] { return Field(6) == HtmlCode(kBlue); }))
        << "Ctrl+V in the Delphi field did not paste; the HTML field shows " << Field(6);
    ExpectShows(kBlue);

    // In the colour list's text part Ctrl+V pastes a colour too, not the text.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("0x0D77E6"));
    const std::string listText = app->TextAt(layout::kColorList.x, layout::kColorList.y);
    ASSERT_TRUE(PasteWithKeys(layout::kColorList, [&] { return Field(6) == HtmlCode(kOrange); }))
        << "Ctrl+V in the colour list did not paste; the HTML field shows " << Field(6);
    ExpectShows(kOrange);
    EXPECT_EQ(app->TextAt(layout::kColorList.x, layout::kColorList.y), listText) << "the text went into the list";

    // The zoom field keeps its own Ctrl+V, which pastes no colour.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("&H00EB6F1F&"));
    ASSERT_NO_FATAL_FAILURE(Focus(layout::kZoomEdit));
    KeyPress('V', true);
    ASSERT_NO_FATAL_FAILURE(ExpectNoMessage("Ctrl+V in the zoom field"));
    ExpectShows(kOrange);
    EXPECT_EQ(CloseAndReadRecent(), (std::vector<std::string>{"Color1=#E6770D", "Color2=#1F6FEB"}));
}

TEST_F(PasteTest, WhilePickingAPasteShowsTheColourAsANamedColourDoesAndThePickGoesOn) {
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("#1f6feb"));
    ASSERT_TRUE(PasteWithKeys(FieldPoint(6), [&] { return Field(6) == HtmlCode(kBlue); }));
    ASSERT_NO_FATAL_FAILURE(ClickStart(POINT{kSolidRect.left + 1, kSolidRect.top + 1}));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app->Window(); }));
    // The pointer rests on Stop, so nothing but the paste changes the codes.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("Navy"));
    KeyPress('V', true);
    ASSERT_TRUE(WaitUntil([&] { return Field(6) == "#000080"; })) << "the HTML field shows " << Field(6);
    ExpectShows(RGB(0, 0, 0x80));
    EXPECT_TRUE(Picking()) << "the paste ended the pick";
    // Escape shows again the colour of before Start; the pasted one stays a recent colour.
    KeyPress(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !Picking(); })) << "Escape did not cancel the pick";
    ASSERT_TRUE(WaitUntil([&] { return app->ChildAt(Panel(layout::kFields[0].Centre)) != app->Window(); }))
        << "the picker panel is not back in place";
    ExpectShows(kBlue);
    EXPECT_EQ(CloseAndReadRecent(), (std::vector<std::string>{"Color1=#000080", "Color2=#1F6FEB"}));
}

TEST_F(PasteTest, ATextThatIsNoColourGivesItsMessageAndChangesNothing) {
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("#1f6feb"));
    ASSERT_TRUE(PasteWithKeys(FieldPoint(6), [&] { return Field(6) == HtmlCode(kBlue); }));
    const std::string longText(100000, 'x');
    const struct {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"hello", std::string("'hello' is not a color: expected ") + kAnyForm + "."},
        {"#12345", "'#12345' is not a color: expected # and 3, 4, 6 or 8 hex digits (#RRGGBB)"},
        {" 230, 119 ",
         "'230, 119' is not a color: expected three numbers 0 to 255 or three decimals 0 to 1, "
         "separated by commas or spaces."},
        // Quoted up to its 60th character.
        {"The quick brown fox jumps over the lazy dog and keeps running far away",
         std::string("'The quick brown fox jumps over the lazy dog and keeps runnin...' is not a color: expected ") +
             kAnyForm + "."},
        // Read no further than the reader's limit.
        {longText, "'" + std::string(60, 'x') + "...' is not a color: expected at most 256 characters."},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.Text.substr(0, 20));
        ASSERT_NO_FATAL_FAILURE(PutOnClipboard(item.Text));
        DWORD sequence = GetClipboardSequenceNumber();
        ASSERT_NO_FATAL_FAILURE(Focus(FieldPoint(6)));
        KeyPress('V', true);
        EXPECT_EQ(BoxMessage(), item.Message);
        ExpectShows(kBlue);
        ASSERT_NO_FATAL_FAILURE(Barrier());
        EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "the clipboard changed";
        EXPECT_EQ(ClipboardText(), std::optional<std::string>(item.Text)) << "the clipboard's text changed";
    }
    // Through the menu alike.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("rgb(1 2)"));
    ASSERT_NO_FATAL_FAILURE(Focus(FieldPoint(6)));
    ASSERT_TRUE(ChooseCommand('P', [&] { return MessageBoxShown(); })) << "Paste Color gave no message";
    EXPECT_EQ(BoxMessage().rfind("'rgb(1 2)' is not a color: expected ", 0), 0u);
    ExpectShows(kBlue);

    // A clipboard that another program holds open cannot be read: the message, and no change.
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        ASSERT_NO_FATAL_FAILURE(Focus(FieldPoint(6)));
        KeyPress('V', true);
        EXPECT_EQ(BoxMessage(), "Cannot open clipboard.");
    }
    ExpectShows(kBlue);

    // Paste Color is written in black while the clipboard holds text and greyed while it holds
    // none: the rows of the menu that change hold black ink before and none after. Ctrl+V then
    // does nothing.
    SIZE withText{}, withoutText{};
    const std::vector<COLORREF> before = CommandMenuPicture(withText);
    ASSERT_NO_FATAL_FAILURE(EmptyTheClipboard());
    const std::vector<COLORREF> after = CommandMenuPicture(withoutText);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(before.size(), after.size()) << "the menu changed its size";
    auto black = [](COLORREF pixel) { return GetRValue(pixel) < 48 && GetGValue(pixel) < 48 && GetBValue(pixel) < 48; };
    int changedRows = 0;
    bool blackBefore = false, blackAfter = false;
    for (size_t top = 0; top < before.size(); top += static_cast<size_t>(withText.cx)) {
        const auto rowBefore = before.begin() + static_cast<std::ptrdiff_t>(top);
        const auto rowAfter = after.begin() + static_cast<std::ptrdiff_t>(top);
        if (std::equal(rowBefore, rowBefore + withText.cx, rowAfter)) continue;
        ++changedRows;
        blackBefore = blackBefore || std::any_of(rowBefore, rowBefore + withText.cx, black);
        blackAfter = blackAfter || std::any_of(rowAfter, rowAfter + withText.cx, black);
    }
    EXPECT_GT(changedRows, 0) << "the menu looks the same with no text on the clipboard";
    EXPECT_TRUE(blackBefore) << "Paste Color was not written in black while the clipboard held text";
    EXPECT_FALSE(blackAfter) << "Paste Color is written in black with no text on the clipboard";
    ASSERT_NO_FATAL_FAILURE(Focus(FieldPoint(6)));
    KeyPress('V', true);
    ASSERT_NO_FATAL_FAILURE(ExpectNoMessage("Ctrl+V with no text on the clipboard"));
    ExpectShows(kBlue);
    EXPECT_EQ(CloseAndReadRecent(), (std::vector<std::string>{"Color1=#1F6FEB"}));
}

TEST_F(PasteTest, ADroppedAlphaAndAGamutMappingAreEachToldInANote) {
    Launch(OptionsFile(0, 0, 117, 118, 1, "HTML").c_str());
    // An alpha below 1: the colour is shown, then the note.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("rgba(31, 111, 235, 0.5)"));
    ASSERT_TRUE(PasteWithKeys(FieldPoint(6), [&] { return Field(6) == HtmlCode(kBlue); }));
    EXPECT_EQ(BoxMessage(), kAlphaNote);
    ExpectShows(kBlue);

    // An alpha of 1 is no news.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("#E6770DFF"));
    ASSERT_TRUE(PasteWithKeys(FieldPoint(6), [&] { return Field(6) == HtmlCode(kOrange); }));
    ASSERT_NO_FATAL_FAILURE(ExpectNoMessage("#E6770DFF"));

    // Outside sRGB: display-p3's red, which colorjs.io maps to #FF0B0C.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("color(display-p3 1 0 0)"));
    ASSERT_TRUE(PasteWithKeys(FieldPoint(6), [&] { return Field(6) != HtmlCode(kOrange); }));
    EXPECT_EQ(BoxMessage(), kGamutNote);
    EXPECT_TRUE(ShowsWithinOne(RGB(0xFF, 0x0B, 0x0C))) << "the HTML field shows " << Field(6);

    // Both at once: one note a line. colorjs.io maps oklch(70% 0.4 145) to #00C300.
    ASSERT_NO_FATAL_FAILURE(PutOnClipboard("oklch(70% 0.4 145 / 50%)"));
    ASSERT_TRUE(PasteWithKeys(FieldPoint(6), [&] { return ShowsWithinOne(RGB(0, 0xC3, 0)); }))
        << "the HTML field shows " << Field(6);
    EXPECT_EQ(BoxMessage(), std::string(kAlphaNote) + "\n" + kGamutNote);
    std::vector<std::string> recent = CloseAndReadRecent();
    ASSERT_EQ(recent.size(), 4u);
    EXPECT_EQ(recent[2], "Color3=#E6770D");
    EXPECT_EQ(recent[3], "Color4=#1F6FEB");
}

}  // namespace
}  // namespace e2e
