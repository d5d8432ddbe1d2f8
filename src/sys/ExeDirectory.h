#pragma once
#include <string>

#include "sys/Layer.h"

// The folder of the running executable, with its trailing backslash.
std::wstring ExeDirectory();
// A path as 8-bit text for messages.
std::string PathText(const std::wstring& path);
