// A display profile's bytes as the program reads them: the header, and the tags that the system's
// colour engine hands over. Any bytes give either nothing or a reading that stays in range: a
// tone curve in [0, 1], a colour with finite values. The input is a file's header (its first 128
// bytes, the input's length as the file's), then the tags rXYZ, gXYZ, bXYZ, rTRC, gTRC, bTRC and
// desc, each after a two-byte big-endian length; a tag cut short by the input's end ends the list.
#include "FuzzCheck.h"
#include "core/IccProfile.h"
#include "core/MatrixProfile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> Tags(std::string_view input) {
    std::vector<std::string_view> tags;
    while (input.size() >= 2) {
        const std::size_t length = static_cast<unsigned char>(input[0]) << 8 | static_cast<unsigned char>(input[1]);
        input.remove_prefix(2);
        if (length > input.size()) break;
        tags.push_back(input.substr(0, length));
        input.remove_prefix(length);
    }
    tags.resize(7);
    return tags;
}

bool Finite(const TVector3& vector) {
    return std::isfinite(vector[0]) && std::isfinite(vector[1]) && std::isfinite(vector[2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view input(reinterpret_cast<const char*>(Data), Size);
    if (const std::optional<TIccHeader> header = ReadIccHeader(input, Size)) {
        FuzzCheck(header->Size <= Size, "the stated size lies within the file");
        OtherProfileKind(*header);
    }

    const std::vector<std::string_view> tags = Tags(input.substr(std::min(input.size(), kIccHeaderSize)));
    for (std::string_view tag : tags) {
        if (const std::optional<TToneCurve> curve = ReadToneCurve(tag)) {
            for (int step = 0; step <= 16; ++step) {
                const double linear = (*curve)(step / 16.0);
                FuzzCheck(linear >= 0.0 && linear <= 1.0, "a tone curve gives values in [0, 1]");
            }
        }
        if (const std::optional<TVector3> xyz = ReadXyzTag(tag)) FuzzCheck(Finite(*xyz), "XYZ values are finite");
        if (const std::optional<std::u16string> text = ReadDescriptionTag(tag)) {
            FuzzCheck(!text->empty() && text->back() != u'\0', "a description has text and no closing NUL");
            FuzzCheck(text->size() <= tag.size(), "a description comes from the tag's own bytes");
        }
    }

    const std::optional<TMatrixProfile> profile =
        TMatrixProfile::Read({tags[0], tags[1], tags[2], tags[3], tags[4], tags[5]});
    if (!profile) return 0;
    for (std::uint32_t color : {0x000000u, 0xFFFFFFu, 0x0D77E6u, 0x00FF00u, 0x808080u}) {
        const TUnclippedColor unclipped = profile->Unclipped(color);
        FuzzCheck(
            Finite(unclipped.XyzD50) && Finite(unclipped.Lab) && Finite(unclipped.Oklab) && Finite(unclipped.Srgb),
            "an unclipped colour has finite values");
    }
    profile->DescribesSrgb();
    return 0;
}
