// The text of tcr-recent.ini as the program reads it: any bytes give either settings or the
// defaults with a message; settings that were read are written and read back to the same
// settings, and the written text is the program's own form.
#include "FuzzCheck.h"
#include "core/RecentText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    const TRecentRead read = ReadRecentText(text, "tcr-recent.ini");
    FuzzCheck(read.Settings.Colors.size() <= kRecentColorsKept, "no more colours than the list keeps");
    if (!read.Error.empty()) {
        FuzzCheck(read.Settings == TRecentSettings{}, "a damaged file gives the defaults");
        return 0;
    }
    FuzzCheck(Size <= kRecentFileBytesUsed, "a file longer than the limit is not read");
    for (std::uint32_t color : read.Settings.Colors) FuzzCheck(color <= 0xFFFFFF, "colours have no top byte");

    const std::string written = WriteRecentText(read.Settings);
    const TRecentRead again = ReadRecentText(written, "tcr-recent.ini");
    FuzzCheck(again.Error.empty(), "the program's own text reads without a message");
    FuzzCheck(again.Settings == read.Settings, "read, write, read gives the settings that were read");
    FuzzCheck(WriteRecentText(again.Settings) == written, "the written form is stable");
    return 0;
}
