#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "sys/Layer.h"

// Which step of writing a file through a temporary one failed, with the system's error code.
enum class TReplaceStep { None, Create, Write, Replace };
struct TReplaceResult {
    TReplaceStep FailedStep = TReplaceStep::None;
    std::uint32_t SystemError = 0;

    bool Failed() const { return FailedStep != TReplaceStep::None; }
};

// Writes Text to `path + ".new"`, flushes it to the disk and moves it over path, so that a
// failure at any step leaves path as it was and no temporary file behind. A read-only file at
// path is refused at the first step (with ERROR_ACCESS_DENIED), as Windows refuses to replace it.
TReplaceResult ReplaceFileText(const std::wstring& path, std::string_view text);

// The system's text for an error code, without a closing period or line end ("Access denied").
std::string SystemErrorText(std::uint32_t error);
