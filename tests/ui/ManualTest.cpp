// The manual's lists of the program's commands and defaults, checked against the program itself:
// the command menu as the picker window builds it, the texts Copy As writes, and the default
// hot keys. Each fact is written in the program once; a page that lists it must change with it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "UiTest.h"
#include "core/CssColorText.h"
#include "core/ShortCut.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrMain.h"

namespace {

// A page of the manual as the build puts it beside the program (manual\ in the exe's folder).
std::string ManualPage(const char* name) {
    wchar_t exe[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::ifstream page(std::filesystem::path(std::wstring(exe, length)).parent_path() / "manual" / name,
                       std::ios::binary);
    std::ostringstream text;
    text << page.rdbuf();
    return text.str();
}

// The text of an element's content with the markup taken out, its white space made single
// spaces, and the ellipsis written as three dots, as the menu's code page writes it.
std::string PlainText(std::string html) {
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    html = std::regex_replace(html, std::regex("&hellip;"), "...");
    html = std::regex_replace(html, std::regex("\\s+"), " ");
    return html;
}

// Every match of the pattern's first group, as plain text.
std::vector<std::string> AllOf(const std::string& html, const std::string& pattern) {
    std::vector<std::string> found;
    std::regex expression(pattern);
    for (auto match = std::sregex_iterator(html.begin(), html.end(), expression); match != std::sregex_iterator();
         ++match)
        found.push_back(PlainText((*match)[1].str()));
    return found;
}

// The content of the first element that carries the class.
std::string ClassContent(const std::string& html, const std::string& element, const std::string& className) {
    std::smatch match;
    std::regex expression("<" + element + " class=\"" + className + "\"[^>]*>([\\s\\S]*?)</" + element + ">");
    return std::regex_search(html, match, expression) ? match[1].str() : std::string();
}

// A menu caption as a person reads it: without the "&" of its key, without what follows a
// colon (the contrast item shows the ratio), the ellipsis as three dots.
std::string ReadCaption(std::string caption) {
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    if (size_t colon = caption.find(':'); colon != std::string::npos) caption.erase(colon);
    if (size_t ellipsis = caption.find('\x85'); ellipsis != std::string::npos) caption.replace(ellipsis, 1, "...");
    return caption;
}

std::vector<std::string> Captions(const std::vector<TMenuCommand>& items) {
    std::vector<std::string> captions;
    for (const TMenuCommand& item : items)
        if (!item.Caption.empty()) captions.push_back(ReadCaption(item.Caption));
    return captions;
}

std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::string KeyName(unsigned virtualKey) {
    char name[64] = "";
    GetKeyNameTextA(static_cast<LONG>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC) << 16), name, sizeof name);
    return name;
}

class ManualTest : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<TMainForm>(); }
    void TearDown() override { form.reset(); }

    std::unique_ptr<TMainForm> form;
};

TEST_F(ManualTest, BothPagesThatListTheCommandMenuListWhatItHolds) {
    const std::vector<std::string> menu = Captions(form->CommandMenu().Items);
    ASSERT_FALSE(menu.empty());

    // The keyboard page lists the whole menu in its order; "(Stop while picking)" is Start's other caption.
    std::string listed = ClassContent(ManualPage("keyboard.htm"), "span", "menu-commands");
    listed = std::regex_replace(listed, std::regex("\\([^)]*\\)"), "");
    EXPECT_EQ(AllOf(listed, "<b>([\\s\\S]*?)</b>"), menu) << "keyboard.htm's list of the menu's commands";

    // The menu page names the buttons' commands in one sentence and gives every other its heading.
    const std::string page = ManualPage("menu.htm");
    std::vector<std::string> described = AllOf(ClassContent(page, "span", "button-commands"), "<b>([\\s\\S]*?)</b>");
    const std::vector<std::string> headings = AllOf(page, "<h2 class=\"command\">([\\s\\S]*?)</h2>");
    described.insert(described.end(), headings.begin(), headings.end());
    EXPECT_EQ(Sorted(described), Sorted(menu)) << "menu.htm's commands";
}

TEST_F(ManualTest, TheCopyAsTableGivesWhatEachItemCopies) {
    const TPopupMenu menu = form->CommandMenu();
    auto copyAs = std::find_if(menu.Items.begin(), menu.Items.end(),
                               [](const TMenuCommand& item) { return ReadCaption(item.Caption) == "Copy As"; });
    ASSERT_NE(copyAs, menu.Items.end());

    const std::string table = ClassContent(ManualPage("menu.htm"), "table", "copy-as");
    const std::vector<std::string> items = AllOf(table, "<tr><td>([^<]*)</td>");
    const std::vector<std::string> copies = AllOf(table, "<td><code>([^<]*)</code></td></tr>");
    EXPECT_EQ(items, Captions(copyAs->Items)) << "the table's items are not the submenu's";
    // The submenu lists the notations in their own order; the example colour is the table's.
    std::vector<std::string> written;
    for (TCssFormat format : kCssFormats) written.push_back(CssColorText(RGB(0xE6, 0x77, 0x0D), format));
    EXPECT_EQ(copies, written) << "menu.htm's Copy As table for #E6770D";
}

TEST(ManualDefaultsTest, TheHotKeyPageGivesTheDefaultKeys) {
    const std::string table = ClassContent(ManualPage("hotkeys.htm"), "table", "hot-keys");
    const std::vector<std::string> defaults = AllOf(table, "<tr><td>[^<]*</td><td><kbd>([^<]*)</kbd>");
    const TOptions options = DefaultOptions();
    EXPECT_EQ(defaults, (std::vector<std::string>{KeyName(ShortCutToKey(options.StartStopKey)),
                                                  KeyName(ShortCutToKey(options.CopyKey))}));
}

}  // namespace
