/*
 * Saves text in three stages, create, write and replace, each of which returns at once on failure
 * with its stage and the system's error code. The old file is touched only by the last stage. A
 * second function turns such a code into words that fit inside a longer message.
 */
#include "sys/ReplaceFile.h"

#include <windows.h>

#include "win/Handles.h"

TReplaceResult ReplaceFileText(const std::wstring& path, std::string_view text) {
    const auto failed = [](TReplaceStep step) { return TReplaceResult{step, GetLastError()}; };
    const std::wstring temporary = path + L".new";
    // The new file is moved over the old one, and that rename would pass over a read-only file
    // under Wine when run by root: a read-only file is refused here, as Windows refuses it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return TReplaceResult{TReplaceStep::Create, ERROR_ACCESS_DENIED};
    }
    {
        // The inner block closes this handle before the move: it shares nothing, so the rename
        // would fail while it is open. CREATE_ALWAYS empties a leftover .new file.
        KernelHandle file = OwnFile(
            CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return failed(TReplaceStep::Create);
        DWORD written = 0;
        const BOOL ok = WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        if (!ok || written != text.size() || !FlushFileBuffers(file.Get())) {
            // The error is taken before Reset and DeleteFileW, which may change it.
            TReplaceResult result = failed(TReplaceStep::Write);
            // A short write that reports success sets no error code of its own.
            if (ok && written != text.size()) result.SystemError = ERROR_DISK_FULL;
            file.Reset();
            DeleteFileW(temporary.c_str());
            return result;
        }
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        TReplaceResult result = failed(TReplaceStep::Replace);
        DeleteFileW(temporary.c_str());
        return result;
    }
    return {};
}

std::string SystemErrorText(std::uint32_t error) {
    char* buffer = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    // When no text is found, buffer stays null, which LocalFree accepts.
    std::string text = length ? std::string(buffer, length) : "system error " + std::to_string(error);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}
