/*
 * Holds the shared options record and converts options to and from the positional lines of their
 * file. The lines carry no names, so ReadOptionsLines and WriteOptionsText must keep the same
 * order.
 */
#include "core/tcrRWOpt.h"

#include "core/Error.h"
#include "core/IntText.h"

#include <algorithm>

TOptions Options;

namespace {

// With no modifier bits set, these key codes are also the shortcut words for the bare keys.
constexpr std::uint16_t kKeyF6 = 117;
constexpr std::uint16_t kKeyF7 = 118;

// A file cut short throws here instead of being indexed past its end.
const std::string& LineAt(const std::vector<std::string>& Lines, std::size_t Index) {
    if (Index >= Lines.size()) throw ListIndexError(static_cast<std::int64_t>(Index));
    return Lines[Index];
}

std::int32_t IntegerLine(const std::vector<std::string>& Lines, std::size_t Index) {
    return StrToInt(LineAt(Lines, Index));
}

}  // namespace

TOptions DefaultOptions() {
    TOptions defaults;
    defaults.AutoCopy = 0;
    defaults.Zoom = 1;
    defaults.CopyMode = 0;
    defaults.StartStopKey = kKeyF6;
    defaults.CopyKey = kKeyF7;
    return defaults;
}

void ReadOptionsLines(const std::vector<std::string>& Lines, TOptions& Target) {
    // Integers keep only the bits that their field holds: 256 reads as AutoCopy off.
    Target.AutoCopy = static_cast<std::uint8_t>(IntegerLine(Lines, 0) & 0xFF);
    Target.CopyMode = IntegerLine(Lines, 1);
    // 65653 is 65536 + 117, so it reads as 117.
    Target.StartStopKey = static_cast<std::uint16_t>(IntegerLine(Lines, 2) & 0xFFFF);
    Target.CopyKey = static_cast<std::uint16_t>(IntegerLine(Lines, 3) & 0xFFFF);
    Target.Zoom = IntegerLine(Lines, 4);
    Target.LastFormat = LineAt(Lines, 5);
    // Without a 7th line, Target keeps the template it already had.
    if (Lines.size() > 6) Target.CustomFormat = Lines[6];
}

std::string WriteOptionsText(const TOptions& Source) {
    std::string text;
    const auto addLine = [&text](const std::string& Line) {
        text += Line;
        text += "\r\n";
    };
    addLine(IntToStr(Source.AutoCopy));
    addLine(IntToStr(Source.CopyMode));
    addLine(IntToStr(Source.StartStopKey));
    addLine(IntToStr(Source.CopyKey));
    addLine(IntToStr(Source.Zoom));
    // Written even when empty: otherwise the template would move up to the 6th line and be read
    // back as LastFormat.
    addLine(Source.LastFormat);
    if (!Source.CustomFormat.empty()) addLine(Source.CustomFormat);
    return text;
}

// 0 and negative values become 1, and 50 becomes 20.
std::int32_t ClampZoom(std::int32_t Zoom) { return std::clamp(Zoom, std::int32_t{1}, std::int32_t{20}); }
