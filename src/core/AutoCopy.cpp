#include "core/AutoCopy.h"

#include "core/IntText.h"

#include <string_view>
#include <utility>

void ReplaceAll(std::string& S, const std::string& Token, const std::string& Value) {
    // One pass from left to right. It gives the same text as replacing the first occurrence again
    // and again from the start, because no template value ever forms a token, neither inside
    // itself nor together with its neighbours.
    if (Token.empty()) return;
    std::size_t found = S.find(Token);
    if (found == std::string::npos) return;

    std::string result;
    result.reserve(S.size());
    std::size_t copied = 0;
    while (found != std::string::npos) {
        result.append(S, copied, found - copied);
        result += Value;
        copied = found + Token.size();
        found = S.find(Token, copied);
    }
    result.append(S, copied, std::string::npos);
    S = std::move(result);
}

void ComposeAutoCopyText(std::string& AutoCopyText, const TOptions& Settings, const TColorCode& Code) {
    if (Settings.AutoCopy == 0) return;
    const std::string lastFormat = Settings.CopyMode != 0 ? "$" + Settings.LastFormat : std::string();
    const std::string& source = Settings.CopyMode != 0 ? lastFormat : Settings.CustomFormat;

    // Replacing the tokens one after the other ("$HTML" before "$H", which is its beginning)
    // gives the same text as this single pass over the template, which takes at each "$" the
    // longest token that starts there: every token begins with the one "$" it holds, and no value
    // puts a "$" before a letter. The letter after the "$" picks the candidates.
    const std::string r = IntToStr(Code.R), g = IntToStr(Code.G), b = IntToStr(Code.B);
    auto tokenAt = [&](std::size_t dollar, std::size_t& length) -> const std::string* {
        auto is = [&](std::string_view token) { return source.compare(dollar, token.size(), token) == 0; };
        const char next = dollar + 1 < source.size() ? source[dollar + 1] : '\0';
        length = 2;
        switch (next) {
            case 'R':
                return &r;
            case 'G':
                return &g;
            case 'B':
                return &b;
            case 'S':
                return &Code.S;
            case 'L':
                return &Code.L;
            case 'H':
                if (is("$HTML")) {
                    length = 5;
                    return &Code.HTML;
                }
                return &Code.H;
            case 'D':
                length = 7;
                return is("$DELPHI") ? &Code.DELPHI : nullptr;
            case 'V':
                length = 3;
                if (is("$VC")) return &Code.VC;
                if (is("$VB")) return &Code.VB;
                return nullptr;
            default:
                return nullptr;
        }
    };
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
        if (const std::string* value = tokenAt(dollar, length)) {
            result += *value;
            position = dollar + length;
        } else {
            result += '$';
            position = dollar + 1;
        }
    }
}
