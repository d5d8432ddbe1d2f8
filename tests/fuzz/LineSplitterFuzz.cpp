// Files are read in chunks and only as far as their lines are used: for any text, any chunk size
// and any number of lines kept, the pieces give the first lines of the whole-text split.
#include "FileTexts.h"
#include "FuzzCheck.h"
#include "core/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2) return 0;
    // The first byte is the chunk size, the second the number of lines kept, the rest the text.
    const std::size_t pieceSize = Data[0] % 16 + 1;
    const std::size_t maxLines = Data[1] % 10;
    const std::string_view text(reinterpret_cast<const char*>(Data + 2), Size - 2);

    LineSplitter splitter(maxLines);
    std::size_t start = 0;
    for (; start < text.size(); start += pieceSize) {
        if (!splitter.Add(text.substr(start, pieceSize))) break;
    }
    const bool stoppedEarly = start < text.size();
    const std::vector<std::string> lines = splitter.Finish();

    std::vector<std::string> expected = SplitLines(text);
    if (expected.size() > maxLines) expected.resize(maxLines);
    FuzzCheck(lines == expected, "the pieces give the first lines of the whole text");
    if (stoppedEarly) {
        std::vector<std::string> allLines = SplitLines(text);
        FuzzCheck(allLines.size() >= maxLines || text.find('\0') != std::string_view::npos,
                  "it stops early only when it has its lines or met a NUL");
    }
    return 0;
}
