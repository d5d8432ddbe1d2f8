#pragma once
// The colours shown most recently, newest first: a colour shown again moves to the top.
#include <cstddef>
#include <cstdint>
#include <vector>

class TRecentColors {
public:
    static constexpr std::size_t kCapacity = 16;

    // Puts a colour 0x00BBGGRR (the top byte is ignored) first; the oldest beyond the capacity goes.
    void Add(std::uint32_t Color);
    void Clear() { m_colors.clear(); }

    std::size_t Count() const { return m_colors.size(); }
    // Entry 0 is the newest.
    std::uint32_t operator[](std::size_t Index) const { return m_colors[Index]; }
    const std::vector<std::uint32_t>& Colors() const { return m_colors; }

private:
    std::vector<std::uint32_t> m_colors;
};
