// The named colours below the code fields: choosing a name shows its colour's codes.
#include <optional>
#include <string>

#include "Fixture.h"
#include "OptionsText.h"

namespace e2e {
namespace {

struct NamedColor {
    const char* Name;
    const char* Html;
    const char* Delphi;
};

// The sixteen names in list order, with the codes of their published values.
constexpr NamedColor kColors[] = {
    {"aqua", "#00FFFF", "$00FFFF00"},    {"black", "#000000", "$00000000"},  {"blue", "#0000FF", "$00FF0000"},
    {"fuchsia", "#FF00FF", "$00FF00FF"}, {"gray", "#808080", "$00808080"},   {"green", "#008000", "$00008000"},
    {"lime", "#00FF00", "$0000FF00"},    {"maroon", "#800000", "$00000080"}, {"navy", "#000080", "$00800000"},
    {"olive", "#808000", "$00008080"},   {"purple", "#800080", "$00800080"}, {"red", "#FF0000", "$000000FF"},
    {"silver", "#C0C0C0", "$00C0C0C0"},  {"teal", "#008080", "$00808000"},   {"white", "#FFFFFF", "$00FFFFFF"},
    {"yellow", "#FFFF00", "$0000FFFF"},
};

constexpr int kItemHeight = 13;

class NamedColorTest : public TinctoraTest {
protected:
    // Drops the list with its arrow and clicks the item, as a person does.
    void Choose(int index) {
        Click(Panel(POINT{12 + 101 - 8, layout::kColorList.y}));
        HWND list = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (list = DroppedList()) != nullptr; })) << "the list did not drop down";
        RECT area;
        GetWindowRect(list, &area);
        POINT item{area.left + 30, area.top + 1 + index * kItemHeight + kItemHeight / 2};
        MovePointer(item);
        Click(item);
        ASSERT_TRUE(WaitUntil([&] { return DroppedList() == nullptr; })) << "the list did not close";
    }

    HWND DroppedList() const {
        return FindProcessWindow(app->ProcessId(),
                                 [](HWND window) { return lstrcmpiW(ClassOf(window).c_str(), L"ComboLBox") == 0; });
    }

    std::string ListText() const { return app->TextAt(layout::kColorList.x, layout::kColorList.y); }
    bool Shows(const char* html) const { return Field(6) == html; }
};

TEST_F(NamedColorTest, EveryNameShowsItsColoursCodes) {
    Launch();
    for (int index = 0; index < 16; ++index) {
        const NamedColor& color = kColors[index];
        SCOPED_TRACE(color.Name);
        Choose(index);
        ASSERT_TRUE(WaitUntil([&] { return Shows(color.Html); })) << "HTML field shows " << Field(6);
        EXPECT_EQ(Field(7), color.Delphi);
        EXPECT_EQ(ListText(), color.Name);
    }
    // Teal in every format.
    Choose(13);
    ASSERT_TRUE(WaitUntil([&] { return Shows("#008080"); }));
    const char* teal[] = {"0", "128", "128", "50", "100", "25", "#008080", "$00808000", "0x808000", "&H00808000&"};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(Field(i), teal[i]) << layout::kFields[i].Format;
    ASSERT_TRUE(app->Close());
}

TEST_F(NamedColorTest, LowerCaseDigitsWorkAndChoosingAgainGivesTheSameColour) {
    sandbox.WriteFile(L"color16.txt", "1074c0\r\nabcdef\r\nABCDEF\r\n");
    Launch();
    Choose(0);
    ASSERT_TRUE(WaitUntil([&] { return Shows("#1074C0"); })) << Field(6);
    EXPECT_EQ(Field(7), "$00C07410");
    Choose(1);
    ASSERT_TRUE(WaitUntil([&] { return Shows("#ABCDEF"); })) << Field(6);
    Choose(2);
    ASSERT_TRUE(WaitUntil([&] { return Shows("#ABCDEF"); })) << Field(6);
    EXPECT_EQ(Field(7), "$00EFCDAB");
    Choose(0);
    ASSERT_TRUE(WaitUntil([&] { return Shows("#1074C0"); })) << "the first colour changed: " << Field(6);
    ASSERT_TRUE(app->Close());
}

TEST_F(NamedColorTest, AMissingOrBadLineIsReportedAndChangesNothing) {
    // Line 1 is short, line 2 is not hexadecimal, line 3 is too long; there is no line 4.
    sandbox.WriteFile(L"color16.txt", "00ff00\r\nabc\r\n12345g\r\n1074c0F\r\n");
    Launch();
    Choose(0);
    ASSERT_TRUE(WaitUntil([&] { return Shows("#00FF00"); }));
    struct Case {
        int Index;
        const char* Message;
    };
    const Case cases[] = {
        {1, "'$00abc' is not a valid integer value."},
        {2, "'$005g3412' is not a valid integer value."},
        {3, "'$00c07410F' is not a valid integer value."},
        {4, "List index out of bounds (4)"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Index);
        Choose(item.Index);
        HWND box = app->WaitForMessageBox();
        ASSERT_NE(box, nullptr) << "no message";
        EXPECT_EQ(Tinctora::MessageBoxText(box), item.Message);
        ASSERT_TRUE(Tinctora::DismissMessageBox(box));
        // The codes still show the last good colour.
        EXPECT_EQ(Field(6), "#00FF00");
        EXPECT_EQ(Field(2), "0");
    }
    ASSERT_TRUE(app->Close());
}

TEST_F(NamedColorTest, AMissingFileIsReportedAtStartAndTheWindowStillWorks) {
    sandbox.RemoveFile(L"color16.txt");
    app = std::make_unique<Tinctora>(sandbox);
    ASSERT_TRUE(app->StartProcess());
    HWND box = app->WaitForMessageBox(15000ms);
    ASSERT_NE(box, nullptr) << "no message";
    std::string path = Narrow(sandbox.PathOf(L"color16.txt"));
    EXPECT_EQ(Tinctora::MessageBoxText(box), "Cannot open file " + path + ".");
    // The message stands over the picker, shown already, so that closing it gives the picker the
    // focus back (a window manager gives a closed dialog's focus to the window it belongs to).
    HWND owner = GetWindow(box, GW_OWNER);
    EXPECT_TRUE(owner && IsWindowVisible(owner) && WindowText(owner) == "TCR")
        << "the message's owner is not the picker";
    ASSERT_TRUE(Tinctora::DismissMessageBox(box));
    ASSERT_TRUE(app->WaitForMainWindow());
    // The picker has the keyboard focus once the message is gone, so the next key reaches it.
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app->Window(); }))
        << "in front: \"" << WindowText(GetForegroundWindow()) << "\"";
    Choose(0);
    box = app->WaitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Tinctora::MessageBoxText(box), "List index out of bounds (0)");
    ASSERT_TRUE(Tinctora::DismissMessageBox(box));
    EXPECT_EQ(Field(6), "#1074C0");
    ASSERT_TRUE(app->Close());
}

// A damaged colour file gives a message or the colours it holds, and the program goes on and ends
// normally; a huge one is read only as far as the list's sixteen lines.
TEST_F(NamedColorTest, AFolderEmptyBinaryOrHugeFileGivesAMessageOrItsColours) {
    const std::wstring path = sandbox.PathOf(L"color16.txt");
    std::string huge =
        "00ffff\r\n000000\r\n0000ff\r\nff00ff\r\n808080\r\n008000\r\n00ff00\r\n800000\r\n"
        "000080\r\n808000\r\n800080\r\nff0000\r\nc0c0c0\r\n008080\r\nffffff\r\nffff00\r\n";
    while (huge.size() < 50 * 1024 * 1024) huge += "123456\r\nnot a colour\r\n";
    struct Case {
        const char* Name;
        std::optional<std::string> File;  // none: a folder named color16.txt
        std::string StartMessage;         // empty: none
        int Index;
        std::string Message;  // empty: the item shows its colour
        const char* Html;
    };
    const Case cases[] = {
        {"a folder", std::nullopt, "Cannot open file " + Narrow(path) + ".", 0, "List index out of bounds (0)", ""},
        {"empty", std::string(), "", 0, "List index out of bounds (0)", ""},
        // The start of a PNG file: two lines, then a NUL that ends the text.
        {"binary, first line", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01", 19), "", 0,
         "'$00\x89PNG' is not a valid integer value.", ""},
        {"binary, after its NUL", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01", 19), "", 2,
         "List index out of bounds (2)", ""},
        {"50 MB", huge, "", 15, "", "#FFFF00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.File) sandbox.WriteFile(L"color16.txt", *c.File);
        else sandbox.MakeFolder(L"color16.txt");
        app = std::make_unique<Tinctora>(sandbox);
        ASSERT_TRUE(app->StartProcess());
        if (!c.StartMessage.empty()) {
            HWND box = app->WaitForMessageBox(15000ms);
            ASSERT_NE(box, nullptr) << "no message at start";
            EXPECT_EQ(Tinctora::MessageBoxText(box), c.StartMessage);
            ASSERT_TRUE(Tinctora::DismissMessageBox(box));
        }
        ASSERT_TRUE(app->WaitForMainWindow());
        // No other message follows: every other creation step went through.
        EXPECT_EQ(app->WaitForMessageBox(0ms), nullptr) << "an unexpected message at start";

        Choose(c.Index);
        if (c.Message.empty()) {
            EXPECT_TRUE(WaitUntil([&] { return Shows(c.Html); })) << "HTML field shows " << Field(6);
        } else {
            HWND box = app->WaitForMessageBox();
            ASSERT_NE(box, nullptr) << "no message";
            EXPECT_EQ(Tinctora::MessageBoxText(box), c.Message);
            ASSERT_TRUE(Tinctora::DismissMessageBox(box));
            EXPECT_EQ(Field(6), "#1074C0") << "a failed choice changed the codes";
        }
        ASSERT_TRUE(app->Close()) << "the program did not end normally";
        if (!c.File) RemoveDirectoryW(path.c_str());
    }
}

TEST_F(NamedColorTest, ADoubleClickCopiesTheNameAndNothingElse) {
    Launch(OptionsFile(0, 0, 117, 118, 1, "VC").c_str());
    Choose(13);
    ASSERT_TRUE(WaitUntil([&] { return Shows("#008080"); }));
    // Wine's bridge to the X clipboard opens the clipboard for a moment after each change.
    ASSERT_TRUE(WaitUntil([] { return SetClipboardText("sentinel"); })) << "the clipboard could not be set";
    // On a busy machine two presses may arrive too far apart to make a double-click; a person
    // would simply double-click again.
    bool copied = false;
    for (int attempt = 0; attempt < 3 && !copied; ++attempt) {
        DoubleClick(Panel(POINT{layout::kColorList.x - 25, layout::kColorList.y}));
        copied = WaitUntil([] { return ClipboardText() == "teal"; }, 1000ms);
    }
    ASSERT_TRUE(copied) << "clipboard holds " << ClipboardText().value_or("nothing");
    // The copy target is still the one from the options: Copy puts the C++ code on the clipboard.
    Click(Panel(layout::kCopy));
    ASSERT_TRUE(WaitUntil([] { return ClipboardText() == "0x808000"; })) << ClipboardText().value_or("nothing");
    ASSERT_TRUE(app->Close());
    auto ini = sandbox.ReadFile(L"tcr.ini");
    ASSERT_TRUE(ini.has_value());
    EXPECT_NE(ini->find("\r\nVC\r\n"), std::string::npos) << *ini;
}

}  // namespace
}  // namespace e2e
