#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a text file's contents into lines. A line ends at CR LF, a lone CR or a lone LF (so LF CR
// is two line ends); text after the last line end is a last line, a line end at the very end adds
// no empty line, and a NUL byte ends the text. Lines are not trimmed.
std::vector<std::string> SplitLines(std::string_view Text);
