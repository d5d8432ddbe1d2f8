// Template expansion: for any template and colour, the program's one-pass expansion gives the
// text that plain replacement, token after token in the table's order, gives.
#include "FuzzCheck.h"
#include "ReplaceAll.h"
#include "core/AutoCopy.h"
#include "core/ColorCode.h"
#include "core/IntText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The first occurrence replaced again and again, searching from the start each time.
void ReplaceAllPlainly(std::string& S, const std::string& Token, const std::string& Value) {
    for (std::size_t at = S.find(Token); at != std::string::npos; at = S.find(Token))
        S.replace(at, Token.size(), Value);
}

// The tokens in the order the program replaces them, with their values for one colour.
std::vector<std::pair<std::string, std::string>> Tokens(const TColorCode& Code) {
    return {
        {"$HTML", Code.HTML}, {"$R", IntToStr(Code.R)}, {"$G", IntToStr(Code.G)}, {"$B", IntToStr(Code.B)},
        {"$H", Code.H},       {"$S", Code.S},           {"$L", Code.L},           {"$DELPHI", Code.DELPHI},
        {"$VC", Code.VC},     {"$VB", Code.VB},
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 4) return 0;
    // The first three bytes are the colour, the fourth picks the mode, the rest is the template.
    TColorCode code;
    GetColorCode(static_cast<std::uint32_t>(Data[0] | Data[1] << 8 | Data[2] << 16), code);
    const std::string text(reinterpret_cast<const char*>(Data + 4), Size - 4);

    TOptions settings;
    settings.AutoCopy = 1;
    settings.CopyMode = Data[3] & 1;
    settings.CustomFormat = text;
    settings.LastFormat = text;
    const std::string source = settings.CopyMode != 0 ? "$" + text : text;

    std::string plainly = source;
    for (const auto& [token, value] : Tokens(code)) ReplaceAllPlainly(plainly, token, value);
    std::string composed = "left from before";
    ComposeAutoCopyText(composed, settings, code);
    FuzzCheck(composed == plainly, "one pass gives what plain replacement gives");

    for (const auto& [token, value] : Tokens(code)) {
        std::string onePass = source, again = source;
        ReplaceAll(onePass, token, value);
        ReplaceAllPlainly(again, token, value);
        FuzzCheck(onePass == again, "ReplaceAll gives what replacing the first occurrence again and again gives");
    }
    return 0;
}
