#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Splits a text file's contents into lines as they arrive in pieces (a file read in chunks). A line
// ends at CR LF, a lone CR or a lone LF (so LF CR is two line ends); text after the last line end
// is a last line, a line end at the very end adds no empty line, and a NUL byte ends the text.
// Lines are not trimmed. Only the first MaxLines lines are kept: once it has them, or has met a
// NUL, it asks for no more text, so a huge file costs no more than the lines that are used.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t MaxLines = std::numeric_limits<std::size_t>::max());

    // Takes the next piece of the text. False once the rest of the text cannot change the lines.
    bool Add(std::string_view Piece);
    bool Done() const { return m_done; }
    // The lines, once the text has ended or Add has returned false.
    std::vector<std::string> Finish();

private:
    void EndLine();

    std::size_t m_maxLines;
    std::vector<std::string> m_lines;
    std::string m_current;   // the line being read, without its end
    bool m_afterCR = false;  // a CR ended the last piece: an LF at the start of the next belongs to it
    bool m_done = false;
};
