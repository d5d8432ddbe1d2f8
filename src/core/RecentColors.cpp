/*
 * Masks the top byte before searching, so equal colours match, and erases a repeat before
 * inserting it in front.
 */
#include "core/RecentColors.h"

#include <algorithm>

void TRecentColors::Add(std::uint32_t Color) {
    Color &= 0xFFFFFF;
    auto repeat = std::find(m_colors.begin(), m_colors.end(), Color);
    if (repeat != m_colors.end()) m_colors.erase(repeat);
    m_colors.insert(m_colors.begin(), Color);
    if (m_colors.size() > kCapacity) m_colors.resize(kCapacity);
}
