// The integer syntax of the options file: any text is a value or the program's error, the two
// entry points agree, and a value written in decimal reads back as itself.
#include "FuzzCheck.h"
#include "core/Error.h"
#include "core/IntText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    std::int32_t value = 0;
    const bool valid = TryStrToInt(text, value);

    bool thrown = false;
    try {
        FuzzCheck(StrToInt(text) == value, "StrToInt gives the value TryStrToInt gives");
    } catch (const EError& error) {
        thrown = true;
        // The message is a C string: a NUL in the text ends it there on both sides.
        const std::string expected = "'" + text + "' is not a valid integer value";
        FuzzCheck(std::strcmp(error.what(), expected.c_str()) == 0, "the error names the text");
    }
    FuzzCheck(thrown == !valid, "StrToInt throws exactly when TryStrToInt refuses");

    if (valid) {
        std::int32_t again = 0;
        FuzzCheck(TryStrToInt(IntToStr(value), again) && again == value, "decimal text reads back");
        FuzzCheck(text.find_first_of("\r\n\t") == std::string::npos, "no line end or tab in a value");
    }
    return 0;
}
