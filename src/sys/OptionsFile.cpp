#include "sys/OptionsFile.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/ScopeExit.h"
#include "core/tcrRWOpt.h"
#include "sys/ExeDirectory.h"
#include "win/Handles.h"
#include "sys/FileLines.h"

std::wstring OptionsPath() { return ExeDirectory() + L"tcr.ini"; }

namespace {
// Set when tcr.ini exists but could not be read: the options the session started with instead.
// The file holds settings this session never saw, so it is not written over at close.
std::optional<TOptions> optionsInPlaceOfUnreadFile;
}  // namespace

void ReadOptions() {
    Options = DefaultOptions();
    optionsInPlaceOfUnreadFile.reset();
    const std::wstring path = OptionsPath();
    std::vector<std::string> lines;
    if (!ReadFirstLines(path, kOptionsLinesUsed, lines)) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return;  // first start
        optionsInPlaceOfUnreadFile = Options;
        throw EError("Cannot open file " + PathText(path));
    }
    // Whatever was read, also when a line is bad, has its zoom clamped.
    ScopeExit clamp([] { Options.Zoom = ClampZoom(Options.Zoom); });
    ReadOptionsLines(lines, Options);
}

void WriteOptions() {
    const std::wstring path = OptionsPath();
    if (optionsInPlaceOfUnreadFile) {
        if (Options == *optionsInPlaceOfUnreadFile) return;  // nothing of the session's would be lost
        throw EError("The options were not saved, so that " + PathText(path) +
                     " stays as it was: it could not be read when the program started");
    }
    const std::wstring temporary = path + L".new";
    const std::string text = WriteOptionsText(Options);
    // The new file is moved over the old one, and that rename would pass over a read-only file
    // under Wine when run by root: a read-only file is refused here, as Windows refuses it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw EError("Cannot create file " + PathText(path));
    }
    {
        KernelHandle file = OwnFile(
            CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) throw EError("Cannot create file " + PathText(path));
        DWORD written = 0;
        BOOL ok = WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        if (!ok || written != text.size() || !FlushFileBuffers(file.Get())) {
            file.Reset();
            DeleteFileW(temporary.c_str());
            throw EError("Stream write error");
        }
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        throw EError("Cannot create file " + PathText(path));
    }
}
