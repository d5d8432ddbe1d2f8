#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "sys/Layer.h"

// Reads the first `maxLines` lines of a text file (line rules of LineSplitter), in chunks, and no
// further: what lies beyond them is never read, so the cost does not depend on the file's size.
// False (with GetLastError set) when the file cannot be opened or a read fails.
bool ReadFirstLines(const std::wstring& path, std::size_t maxLines, std::vector<std::string>& lines);
// Reads no more than the first `maxBytes` bytes of a file, whatever its size. False (with
// GetLastError set) when the file cannot be opened or a read fails.
bool ReadFileStart(const std::wstring& path, std::size_t maxBytes, std::string& bytes);
