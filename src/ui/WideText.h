#pragma once
#include <string>

#include "ui/Layer.h"

// One of the program's 8-bit texts as the wide text the system's W functions take, read in the
// ANSI code page as the A functions read it (a caption given to SetWindowTextA or to
// CreateWindowExW shows the same letters).
std::wstring WideText(const std::string& text);
