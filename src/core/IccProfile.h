#pragma once
// The parts of an ICC colour profile that the program reads: the header, the colourant and tone
// curve tags of a matrix-and-curve profile, and the description. Every reader takes the bytes as
// they are in the file (big-endian), a tag's starting with its type signature, and gives nothing
// for bytes it does not understand, whatever they hold.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ColorSpaces.h"

// A four-character signature as the number its bytes make, read big-endian: "RGB " is 0x52474220.
constexpr std::uint32_t IccSignature(const char (&Text)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(Text[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(Text[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(Text[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(Text[3]));
}

constexpr std::size_t kIccHeaderSize = 128;

struct TIccHeader {
    std::uint32_t Size = 0;         // the profile's length as the header states it
    std::uint32_t DeviceClass = 0;  // "mntr", "spac", "prtr", "scnr", ...
    std::uint32_t ColorSpace = 0;   // "RGB ", "CMYK", "GRAY", ...
};

// The header of a profile file of FileSize bytes, from the file's first bytes; nothing when they
// are not one: shorter than a header, without the "acsp" signature, or stating a length shorter
// than a header or longer than the file.
std::optional<TIccHeader> ReadIccHeader(std::string_view Bytes, std::uint64_t FileSize);

// Empty for a profile that a display's colours can be read through (an RGB profile of a display
// or of a colour space); otherwise what it is for, as words for a message: "a printer in CMYK".
std::string OtherProfileKind(const TIccHeader& Header);

// The first value of an XYZ tag: CIE XYZ of the connection space (D50).
std::optional<TVector3> ReadXyzTag(std::string_view Tag);

// A channel's tone curve: a device value in [0, 1] to linear light in [0, 1]. The curve types
// are "curv" (none, a gamma or a table) and "para" (the five parametric functions); a value
// outside [0, 1] is clipped to it.
class TToneCurve {
public:
    TToneCurve() = default;  // the identity
    double operator()(double Device) const;

private:
    friend std::optional<TToneCurve> ReadToneCurve(std::string_view Tag);
    enum class TKind { Identity, Table, Parametric };
    TKind m_kind = TKind::Identity;
    std::vector<double> m_table;
    // g, a, b, c, d, e, f of the parametric function, in its general form
    // Y = (aX + b)^g + e for X >= d, else cX + f.
    double m_parameters[7] = {};
};
std::optional<TToneCurve> ReadToneCurve(std::string_view Tag);

// The text of a description tag ("desc" of version 2 profiles, "mluc" of version 4, where the
// English text is taken, else the first), without its closing NULs; nothing when it is empty.
std::optional<std::u16string> ReadDescriptionTag(std::string_view Tag);
