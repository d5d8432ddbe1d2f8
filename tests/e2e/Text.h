#pragma once
// The program's texts are ANSI; the test's file names are wide.
#include <string>

namespace e2e {

std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

}  // namespace e2e
