// The command menu's captions are the program's code page 1252 texts, shown the same on every
// system whatever its own code page.
#include <gtest/gtest.h>

#include "ui/PopupMenu.h"

namespace {
TEST(PopupMenu, CaptionsAreReadAsCodePage1252) {
    const struct {
        const char* Caption;
        const wchar_t* Shown;
    } cases[] = {
        {"&3 \xD7 3 Average", L"&3 \u00D7 3 Average"},
        {"Sa&ve Recent Colors\x85", L"Sa&ve Recent Colors\u2026"},
        {"#E6770D", L"#E6770D"},
        {"", L""},
    };
    for (const auto& item : cases) EXPECT_EQ(MenuText(item.Caption), item.Shown) << item.Caption;
}
}  // namespace
