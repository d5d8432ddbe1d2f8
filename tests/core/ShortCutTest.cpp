#include "core/ShortCut.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ShortCut, WordsFromHotKeyMessages)
{
    const struct {
        unsigned Modifiers;
        unsigned Key;
        unsigned ShortCut;
    } cases[] = {
        {0, 0x75, 0x0075},                                 // F6
        {kModShift, 0x76, 0x2076},                         // Shift+F7
        {kModControl | kModAlt, 0x75, 0xC075},             // Ctrl+Alt+F6
        {kModShift | kModControl | kModAlt, 0x41, 0xE041},
        {kModWin, 0x75, 0x0075},                           // the Windows key is not part of a word
        {kModAlt | 0x4000, 0x75, 0x8075},                  // nor is any other flag
        {kModAlt, 0x9000, 0x1000},                         // sums wrap in 16 bits
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << example.Modifiers << " " << example.Key);
        EXPECT_EQ(HotKeyToShortCut(static_cast<std::uint16_t>(example.Modifiers),
                                   static_cast<std::uint16_t>(example.Key)),
                  example.ShortCut);
    }
}

TEST(ShortCut, RegistrationSplitsAWordIntoModifiersAndKey)
{
    const struct {
        unsigned ShortCut;
        unsigned Modifiers;
        unsigned Key;
    } cases[] = {
        {0x0000, 0, 0},
        {0x0075, 0, 0x75},
        {0x2076, kModShift, 0x76},
        {0xC075, kModControl | kModAlt, 0x75},
        {0xFFFF, kModShift | kModControl | kModAlt, 0x1FFF},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << example.ShortCut);
        const auto shortCut = static_cast<std::uint16_t>(example.ShortCut);
        EXPECT_EQ(ShortCutToModifiers(shortCut), example.Modifiers);
        EXPECT_EQ(ShortCutToKey(shortCut), example.Key);
        // What the system reports back for the registered key is the same word.
        EXPECT_EQ(HotKeyToShortCut(static_cast<std::uint16_t>(ShortCutToModifiers(shortCut)),
                                   static_cast<std::uint16_t>(ShortCutToKey(shortCut))),
                  shortCut);
    }
}

TEST(ShortCut, HotKeyControlConversions)
{
    const struct {
        unsigned Key;
        unsigned Flags;
        unsigned ShortCut;
    } toWord[] = {
        {0x75, 0, 0x0075},
        {0x76, kHotKeyFlagShift, 0x2076},
        {0x75, kHotKeyFlagControl | kHotKeyFlagAlt, 0xC075},
        {0x2E, kHotKeyFlagControl | kHotKeyFlagExt, 0x402E},  // the extended-key flag is dropped
        {0, kHotKeyFlagControl, 0},                            // no key, no word
    };
    for (const auto& example : toWord) {
        SCOPED_TRACE(testing::Message() << std::hex << example.Key << " " << example.Flags);
        EXPECT_EQ(HotKeyControlToShortCut(static_cast<std::uint8_t>(example.Key),
                                          static_cast<std::uint8_t>(example.Flags)),
                  example.ShortCut);
    }

    const struct {
        unsigned ShortCut;
        unsigned Key;
        unsigned Flags;
    } toControl[] = {
        {0x0000, 0, 0},
        {0x0075, 0x75, 0},
        {0xE041, 0x41, kHotKeyFlagShift | kHotKeyFlagControl | kHotKeyFlagAlt},
        {0x8175, 0x75, kHotKeyFlagAlt},  // the control takes only the low 8 bits as the key
    };
    for (const auto& example : toControl) {
        SCOPED_TRACE(testing::Message() << std::hex << example.ShortCut);
        std::uint8_t key = 0xCC;
        std::uint8_t flags = 0xCC;
        ShortCutToHotKeyControl(static_cast<std::uint16_t>(example.ShortCut), key, flags);
        EXPECT_EQ(key, example.Key);
        EXPECT_EQ(flags, example.Flags);
    }
}

} // namespace
