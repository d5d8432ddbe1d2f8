#include "core/AutoCopy.h"

#include "core/IntText.h"

#include <string_view>

namespace {
// The values of one colour, by token.
struct TTokenValues {
    std::string R, G, B;
    const TColorCode& Code;
};

// The value of the token that starts at the "$" at `dollar`, and the token's length; nullptr when no
// token starts there. The letter after the "$" picks the candidates, and the longest one wins
// ("$HTML" over "$H", which is its beginning).
const std::string* TokenAt(const std::string& source, std::size_t dollar, const TTokenValues& values,
                           std::size_t& length) {
    auto is = [&](std::string_view token) { return source.compare(dollar, token.size(), token) == 0; };
    const char next = dollar + 1 < source.size() ? source[dollar + 1] : '\0';
    const TColorCode& code = values.Code;
    length = 2;
    switch (next) {
        case 'R':
            return &values.R;
        case 'G':
            return &values.G;
        case 'B':
            return &values.B;
        case 'S':
            return &code.S;
        case 'L':
            return &code.L;
        case 'H':
            if (is("$HTML")) {
                length = 5;
                return &code.HTML;
            }
            return &code.H;
        case 'D':
            length = 7;
            return is("$DELPHI") ? &code.DELPHI : nullptr;
        case 'V':
            length = 3;
            if (is("$VC")) return &code.VC;
            if (is("$VB")) return &code.VB;
            return nullptr;
        default:
            return nullptr;
    }
}
}  // namespace

void ComposeAutoCopyText(std::string& AutoCopyText, const TOptions& Settings, const TColorCode& Code) {
    if (Settings.AutoCopy == 0) return;
    const std::string lastFormat = Settings.CopyMode != 0 ? "$" + Settings.LastFormat : std::string();
    const std::string& source = Settings.CopyMode != 0 ? lastFormat : Settings.CustomFormat;

    // Replacing the tokens one after the other ("$HTML" before "$H", which is its beginning)
    // gives the same text as this single pass over the template, which takes at each "$" the
    // longest token that starts there: every token begins with the one "$" it holds, and no value
    // puts a "$" before a letter.
    const TTokenValues values{IntToStr(Code.R), IntToStr(Code.G), IntToStr(Code.B), Code};
    // Written straight into the old text, whose memory a long template then reuses at every move.
    std::string& result = AutoCopyText;
    result.clear();
    result.reserve(source.size());
    std::size_t position = 0;
    while (position < source.size()) {
        std::size_t dollar = source.find('$', position);
        if (dollar == std::string::npos) {
            result.append(source, position, std::string::npos);
            break;
        }
        result.append(source, position, dollar - position);
        std::size_t length = 0;
        if (const std::string* value = TokenAt(source, dollar, values, length)) {
            result += *value;
            position = dollar + length;
        } else {
            result += '$';
            position = dollar + 1;
        }
    }
}
