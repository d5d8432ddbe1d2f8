#pragma once
#include <string>

#include "sys/Layer.h"

// The full path of "tcr.ini" beside the exe.
std::wstring OptionsPath();

// Reads "tcr.ini" beside the exe into Options. A missing file leaves the defaults without a
// message; a bad file raises its message, keeping what was read before the bad line. A file
// that exists but cannot be read raises its message and is then left alone at close.
void ReadOptions();
// Writes Options to "tcr.ini" beside the exe, through a temporary file, so a failed write
// leaves the previous file as it was. A file that could not be read at start is not replaced:
// a message says so when the session changed any option, since those changes are not kept.
void WriteOptions();
