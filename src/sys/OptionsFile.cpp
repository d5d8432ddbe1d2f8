#include "sys/OptionsFile.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/ScopeExit.h"
#include "core/tcrRWOpt.h"
#include "sys/ExeDirectory.h"
#include "sys/FileLines.h"
#include "sys/ReplaceFile.h"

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
    // The messages for tcr.ini stay the ones the program has always shown.
    const TReplaceResult result = ReplaceFileText(path, WriteOptionsText(Options));
    if (result.FailedStep == TReplaceStep::Write) throw EError("Stream write error");
    if (result.Failed()) throw EError("Cannot create file " + PathText(path));
}
