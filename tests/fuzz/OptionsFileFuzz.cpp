// The options file's text as the program reads it: any bytes either read into a record or raise
// the program's error; a record that was read is written and read back to the same record, and
// the written text is the program's own form.
#include "FileTexts.h"
#include "FuzzCheck.h"
#include "core/Error.h"
#include "core/tcrRWOpt.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    TOptions read;
    try {
        ReadOptionsText(text, read);
    } catch (const EError&) {
        return 0;
    }

    const std::string written = WriteOptionsText(read);
    TOptions again;
    ReadOptionsText(written, again);
    FuzzCheck(again == read, "read, write, read gives the record that was read");
    FuzzCheck(WriteOptionsText(again) == written, "the written form is stable");
    return 0;
}
