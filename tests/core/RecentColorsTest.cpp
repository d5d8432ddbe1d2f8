/*
 * Follows one list of recent colours through adding, repeating, clearing and overflowing, where
 * each step builds on the state the last one left.
 */
#include "core/RecentColors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(RecentColors, NewestFirstARepeatMovesToTheTopAndTheOldestGoes) {
    TRecentColors recent;
    EXPECT_EQ(recent.Count(), 0u);
    recent.Add(0x0000FF);
    recent.Add(0x00FF00);
    recent.Add(0xFF0000);
    EXPECT_EQ(recent.Colors(), (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF}));
    recent.Add(0x0000FF);
    EXPECT_EQ(recent.Colors(), (std::vector<std::uint32_t>{0x0000FF, 0xFF0000, 0x00FF00}));
    // Without its top byte this is 0x0000FF, already in the list, so the count stays at 3.
    recent.Add(0xAB0000FF);
    EXPECT_EQ(recent.Count(), 3u) << "the top byte is no part of the colour";

    recent.Clear();
    for (std::uint32_t color = 1; color <= 20; ++color) recent.Add(color);
    ASSERT_EQ(recent.Count(), TRecentColors::kCapacity);
    EXPECT_EQ(recent[0], 20u);
    // Of the colours 1 to 20 the list keeps the newest sixteen, 20 down to 5.
    EXPECT_EQ(recent[TRecentColors::kCapacity - 1], 5u);
    // Adding the oldest colour to a full list moves it to the top and drops nothing, so 6 becomes
    // the last.
    recent.Add(5);
    EXPECT_EQ(recent[0], 5u);
    EXPECT_EQ(recent[TRecentColors::kCapacity - 1], 6u);
    EXPECT_EQ(recent.Count(), TRecentColors::kCapacity);
}

}  // namespace
