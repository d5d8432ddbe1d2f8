#pragma once
// The tests' way into the line and file readers: a whole text read at once, as the program reads
// a file in pieces, no further than the lines it uses.
#include <string>
#include <string_view>
#include <vector>

#include "core/NamedColor.h"
#include "core/TextLines.h"
#include "core/tcrRWOpt.h"

// A whole text split into lines (the line rules of LineSplitter).
inline std::vector<std::string> SplitLines(std::string_view Text) {
    LineSplitter splitter;
    splitter.Add(Text);
    return splitter.Finish();
}

// The options file's text read into Target, one field after the other (see ReadOptionsLines).
inline void ReadOptionsText(std::string_view Text, TOptions& Target) {
    LineSplitter splitter(kOptionsLinesUsed);
    splitter.Add(Text);
    ReadOptionsLines(splitter.Finish(), Target);
}

// The lines of the named-colour file's text, the first sixteen only.
inline std::vector<std::string> ReadColorListText(std::string_view Text) {
    LineSplitter splitter(kColorLinesUsed);
    splitter.Add(Text);
    return splitter.Finish();
}
