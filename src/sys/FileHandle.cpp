/*
 * Reads a whole file of at most 64 MB into a string in one call, and reports failure through its
 * result.
 */
#include "sys/FileHandle.h"

bool ReadWholeFile(const std::wstring& path, std::string& contents) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > 64 * 1024 * 1024) {
        // A file that is too large is no system error, so one is set for a caller that asks
        // GetLastError.
        SetLastError(ERROR_READ_FAULT);
        return false;
    }
    contents.assign(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!contents.empty() && !ReadFile(file.Get(), contents.data(), static_cast<DWORD>(contents.size()), &read, nullptr)) {
        return false;
    }
    // Cut to what was really read, in case the file shrank after its size was taken.
    contents.resize(read);
    return true;
}
