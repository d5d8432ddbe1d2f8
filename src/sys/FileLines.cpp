/*
 * Reads the beginning of a file, either as lines or as raw bytes, in pieces of at most 64 KB. Both
 * functions let others keep the file open for writing, and both fill the caller's output only once
 * reading has succeeded, so it is untouched on failure.
 */
#include "sys/FileLines.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "core/TextLines.h"
#include "win/Handles.h"

namespace {
constexpr DWORD kChunkSize = 64 * 1024;
}  // namespace

bool ReadFirstLines(const std::wstring& path, std::size_t maxLines, std::vector<std::string>& lines) {
    KernelHandle file = OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return false;
    LineSplitter splitter(maxLines);
    std::string chunk(kChunkSize, '\0');
    while (!splitter.Done()) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), chunk.data(), kChunkSize, &read, nullptr)) return false;
        if (read == 0) break;  // the end of the file
        // Only the bytes just read are passed on; the rest of the chunk still holds older data.
        splitter.Add(std::string_view(chunk.data(), read));
    }
    lines = splitter.Finish();
    return true;
}

bool ReadFileStart(const std::wstring& path, std::size_t maxBytes, std::string& bytes) {
    KernelHandle file = OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    std::string start(maxBytes, '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        DWORD read = 0;
        // The last piece is cut to what is left: 150000 bytes are asked for as 65536, 65536 and
        // 18928.
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(maxBytes - filled, kChunkSize));
        if (!ReadFile(file.Get(), start.data() + filled, wanted, &read, nullptr)) return false;
        if (read == 0) break;  // the end of the file
        filled += read;
    }
    // A file shorter than maxBytes gives just its own bytes, without the zeros behind them.
    start.resize(filled);
    bytes = std::move(start);
    return true;
}
