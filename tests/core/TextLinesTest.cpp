/*
 * Checks how text is cut into lines, by SplitLines on a whole text and by LineSplitter fed piece
 * by piece. One table of cases drives both, so a text must give the same lines however it arrives.
 * The last test sets a line limit and checks that Add tells the caller whether to go on reading
 * before Finish hands over the lines.
 */
#include "core/TextLines.h"

#include "FileTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct TSplitCase {
    const char* What;
    // The sv suffix on the texts keeps what follows an embedded NUL; a view built from a plain
    // literal would end there, and the NUL cases would test little.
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

TEST(SplitLines, EndsLinesAtCRLFLoneCROrLoneLF) {
    for (const TSplitCase& example : kSplitCases) {
        SCOPED_TRACE(example.What);
        EXPECT_EQ(SplitLines(example.Text), example.Lines);
    }
}

// A file read in chunks can break a line, or a CR LF pair, anywhere.
TEST(LineSplitter, GivesTheSameLinesWhereverTheTextIsCut) {
    for (const TSplitCase& example : kSplitCases) {
        // An empty text has no piece size to try, so only SplitLines checks that case; the largest
        // size passes the whole text at once.
        for (std::size_t pieceSize = 1; pieceSize <= example.Text.size(); ++pieceSize) {
            SCOPED_TRACE(std::string(example.What) + ", pieces of " + std::to_string(pieceSize));
            LineSplitter splitter;
            // In pieces of two, the CR LF case arrives as "a CR", "LF b", "CR LF": the LF that
            // opens the second piece must complete the first line end, not add an empty line.
            for (std::size_t start = 0; start < example.Text.size() && !splitter.Done(); start += pieceSize)
                splitter.Add(example.Text.substr(start, pieceSize));
            EXPECT_EQ(splitter.Finish(), example.Lines);
        }
    }
}

TEST(LineSplitter, KeepsTheFirstLinesAndAsksForNoMoreOnceItHasThem) {
    const struct {
        const char* What;
        std::string_view Text;
        std::size_t MaxLines;
        bool WantsMore;
        std::vector<std::string> Lines;
    } cases[] = {
        {"more lines than kept", "a\r\nb\r\nc\r\nd"sv, 2, false, {"a", "b"}},
        {"the last kept line ends with a lone CR", "a\rb\rc"sv, 2, false, {"a", "b"}},
        {"exactly as many lines as kept", "a\nb\n"sv, 2, false, {"a", "b"}},
        {"an unended last line may still grow", "a\nb"sv, 2, true, {"a", "b"}},
        {"fewer lines than kept", "a\n"sv, 2, true, {"a"}},
        {"a NUL ends the text early", "a\0\nb\nc"sv, 2, false, {"a"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        LineSplitter splitter(example.MaxLines);
        EXPECT_EQ(splitter.Add(example.Text), example.WantsMore);
        // Once Add has returned false, further text must be refused too and leave no trace in the
        // lines Finish gives.
        if (!example.WantsMore) {
            EXPECT_FALSE(splitter.Add("more\r\ntext\r\n"));
        }
        EXPECT_EQ(splitter.Finish(), example.Lines);
    }
}

}  // namespace
