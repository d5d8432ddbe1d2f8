#include "sys/FileLines.h"

#include <windows.h>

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
        splitter.Add(std::string_view(chunk.data(), read));
    }
    lines = splitter.Finish();
    return true;
}
