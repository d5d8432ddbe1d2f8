#include "core/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct TSplitCase {
    const char* What;
    std::string_view Text;
    std::vector<std::string> Lines;
};

using namespace std::string_view_literals;

const TSplitCase kSplitCases[] = {
    {"empty text", ""sv, {}},
    {"CR LF", "a\r\nb\r\n"sv, {"a", "b"}},
    {"LF only", "a\nb\n"sv, {"a", "b"}},
    {"CR only", "a\rb\r"sv, {"a", "b"}},
    {"no line end after the last line", "a\r\nb"sv, {"a", "b"}},
    {"mixed line ends", "a\nb\rc\r\nd"sv, {"a", "b", "c", "d"}},
    {"LF CR is two line ends", "a\n\rb"sv, {"a", "", "b"}},
    {"empty lines count", "\r\n\r\nx\r\n\r\n"sv, {"", "", "x", ""}},
    {"a lone line end", "\n"sv, {""}},
    {"lines are not trimmed", "  a \t\r\n\tb  "sv, {"  a \t", "\tb  "}},
    {"a NUL ends the text", "a\r\nb\0c\r\nd"sv, {"a", "b"}},
    {"a NUL right after a line end", "a\r\n\0b"sv, {"a"}},
    {"a NUL first", "\0a\r\n"sv, {}},
};

TEST(SplitLines, EndsLinesAtCRLFLoneCROrLoneLF)
{
    for (const TSplitCase& example : kSplitCases) {
        SCOPED_TRACE(example.What);
        EXPECT_EQ(SplitLines(example.Text), example.Lines);
    }
}

} // namespace
