#include "core/AutoCopy.h"

#include "core/IntText.h"

#include <string_view>
#include <utility>

void ReplaceAll(std::string& S, const std::string& Token, const std::string& Value)
{
    // One pass from left to right. It gives the same text as replacing the first occurrence again
    // and again from the start, because no template value ever forms a token, neither inside
    // itself nor together with its neighbours.
    if (Token.empty())
        return;
    std::size_t found = S.find(Token);
    if (found == std::string::npos)
        return;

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

void ComposeAutoCopyText(std::string& AutoCopyText, const TOptions& Settings, const TColorCode& Code)
{
    if (Settings.AutoCopy == 0)
        return;
    const std::string source = Settings.CopyMode != 0 ? "$" + Settings.LastFormat : Settings.CustomFormat;

    // The tokens in the order they are replaced; "$HTML" goes before "$H", which is its
    // beginning. Replacing them one after the other gives the same text as this single pass over
    // the template, which takes at each "$" the first token that starts there: every token begins
    // with the one "$" it holds, and no value puts a "$" before a letter.
    const std::pair<std::string_view, std::string> tokens[] = {
        {"$HTML", Code.HTML},      {"$R", IntToStr(Code.R)}, {"$G", IntToStr(Code.G)}, {"$B", IntToStr(Code.B)},
        {"$H", Code.H},            {"$S", Code.S},           {"$L", Code.L},           {"$DELPHI", Code.DELPHI},
        {"$VC", Code.VC},          {"$VB", Code.VB},
    };
    std::string result;
    result.reserve(source.size());
    std::size_t position = 0;
    while (position < source.size()) {
        std::size_t dollar = source.find('$', position);
        if (dollar == std::string::npos) {
            result.append(source, position, std::string::npos);
            break;
        }
        result.append(source, position, dollar - position);
        position = dollar + 1;
        bool replaced = false;
        for (const auto& [token, value] : tokens) {
            if (source.compare(dollar, token.size(), token) == 0) {
                result += value;
                position = dollar + token.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += '$';
    }
    AutoCopyText = std::move(result);
}
