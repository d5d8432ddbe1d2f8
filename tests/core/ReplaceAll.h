#pragma once
// The tests' reference for template expansion: tokens replaced one after the other.
#include <string>
#include <utility>

// Replaces every occurrence of Token in S with Value, comparing case-sensitively, in one pass from
// left to right. It gives the same text as replacing the first occurrence again and again from the
// start, because no template value ever forms a token, neither inside itself nor with its neighbours.
inline void ReplaceAll(std::string& S, const std::string& Token, const std::string& Value) {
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
