#pragma once
// The text of an options file as the tests prepare it and read it back.
#include <string>
#include <vector>

namespace e2e {

// The seven positional lines, each followed by CR LF; the 7th only when a template is given.
inline std::string OptionsFile(int autoCopy, int copyMode, int startStopKey, int copyKey, int zoom,
                               const std::string& lastFormat, const std::string& customFormat = "") {
    std::string text;
    for (const std::string& line : {std::to_string(autoCopy), std::to_string(copyMode), std::to_string(startStopKey),
                                    std::to_string(copyKey), std::to_string(zoom), lastFormat}) {
        text += line + "\r\n";
    }
    if (!customFormat.empty()) text += customFormat + "\r\n";
    return text;
}

// The lines of a file the program wrote (CR LF after each).
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace e2e
