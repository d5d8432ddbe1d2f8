#pragma once
// The tests' handling of colour values 0x00BBGGRR.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

// #RRGGBB as the colour value 0x00BBGGRR that the program passes around, and a colour value as
// #RRGGBB: the same exchange of the outer bytes.
constexpr std::uint32_t Web(std::uint32_t rrggbb) {
    return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

// The largest difference between the channels of two colour values.
inline int ChannelDistance(std::uint32_t a, std::uint32_t b) {
    int distance = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int channelA = static_cast<int>((a >> shift) & 0xFF), channelB = static_cast<int>((b >> shift) & 0xFF);
        distance = std::max(distance, std::abs(channelA - channelB));
    }
    return distance;
}
