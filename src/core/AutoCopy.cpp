#include "core/AutoCopy.h"

#include "core/IntText.h"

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
    AutoCopyText = Settings.CopyMode != 0 ? "$" + Settings.LastFormat : Settings.CustomFormat;

    // "$HTML" goes before "$H", which is its beginning; the other tokens are independent.
    ReplaceAll(AutoCopyText, "$HTML", Code.HTML);
    ReplaceAll(AutoCopyText, "$R", IntToStr(Code.R));
    ReplaceAll(AutoCopyText, "$G", IntToStr(Code.G));
    ReplaceAll(AutoCopyText, "$B", IntToStr(Code.B));
    ReplaceAll(AutoCopyText, "$H", Code.H);
    ReplaceAll(AutoCopyText, "$S", Code.S);
    ReplaceAll(AutoCopyText, "$L", Code.L);
    ReplaceAll(AutoCopyText, "$DELPHI", Code.DELPHI);
    ReplaceAll(AutoCopyText, "$VC", Code.VC);
    ReplaceAll(AutoCopyText, "$VB", Code.VB);
}
