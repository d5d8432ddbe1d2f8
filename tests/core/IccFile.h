#pragma once
// The tests' own reading of an ICC profile file: its bytes and, by the tag table, each tag's
// bytes, as the system's colour engine hands them to the program. Written from the ICC file
// layout (a 128-byte header, a count, then signature, offset and size for each tag).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/MatrixProfile.h"

// The colour profiles of Debian's colord-data, which scripts/setup.sh installs.
#ifdef _WIN32
inline const std::string kColordProfiles = "Z:/usr/share/color/icc/colord/";
#else
inline const std::string kColordProfiles = "/usr/share/color/icc/colord/";
#endif

class TIccFile {
public:
    explicit TIccFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    const std::string& Bytes() const { return m_bytes; }

    // The tag's bytes; empty when the profile has no such tag.
    std::string_view Tag(std::string_view signature) const {
        if (m_bytes.size() < 132) return {};
        const std::uint32_t count = Number(128);
        for (std::uint32_t i = 0; i < count && 144 + 12 * std::size_t{i} <= m_bytes.size(); ++i) {
            const std::size_t entry = 132 + 12 * std::size_t{i};
            if (std::string_view(m_bytes).substr(entry, 4) != signature) continue;
            const std::uint32_t offset = Number(entry + 4), size = Number(entry + 8);
            if (offset > m_bytes.size() || size > m_bytes.size() - offset) return {};
            return std::string_view(m_bytes).substr(offset, size);
        }
        return {};
    }

    TMatrixProfileTags MatrixTags() const {
        return {Tag("rXYZ"), Tag("gXYZ"), Tag("bXYZ"), Tag("rTRC"), Tag("gTRC"), Tag("bTRC")};
    }

private:
    std::uint32_t Number(std::size_t at) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(m_bytes[at + i]);
        return value;
    }
    std::string m_bytes;
};
