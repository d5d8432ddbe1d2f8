/*
 * Cuts text into lines across pieces, with m_current carrying the unfinished line and m_afterCR a
 * pending CR from one Add to the next. Finish comes last, as it moves the lines out.
 */
#include "core/TextLines.h"

#include <utility>

LineSplitter::LineSplitter(std::size_t MaxLines) : m_maxLines(MaxLines) {
    if (m_maxLines == 0) m_done = true;
}

bool LineSplitter::Add(std::string_view Piece) {
    std::size_t start = 0;
    while (!m_done && start < Piece.size()) {
        // The CR has already ended its line, so "a\r" followed by "\nb" gives a and b with no
        // empty line between.
        if (m_afterCR) {
            m_afterCR = false;
            if (Piece[start] == '\n') {
                ++start;
                continue;
            }
        }
        // The explicit length keeps the NUL in the search set.
        const std::size_t end = Piece.find_first_of(std::string_view("\r\n\0", 3), start);
        if (end == std::string_view::npos) {
            m_current.append(Piece.substr(start));
            break;
        }
        m_current.append(Piece.substr(start, end - start));
        start = end + 1;
        // Text before the NUL stays in m_current for Finish to add.
        if (Piece[end] == '\0') {
            m_done = true;
            break;
        }
        m_afterCR = Piece[end] == '\r';
        EndLine();
    }
    return !m_done;
}

void LineSplitter::EndLine() {
    m_lines.push_back(std::move(m_current));
    m_current.clear();
    if (m_lines.size() >= m_maxLines) m_done = true;
}

std::vector<std::string> LineSplitter::Finish() {
    // Text after the last line end is a line of its own; a line end at the very end adds none.
    if (!m_current.empty() && m_lines.size() < m_maxLines) m_lines.push_back(std::move(m_current));
    m_current.clear();
    m_done = true;
    return std::move(m_lines);
}
