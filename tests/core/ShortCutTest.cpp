/*
 * Checks the conversions between a 16-bit shortcut word and two other forms: the modifiers and key
 * used to register a hot key, and the key and flags of a hot key control. In the word, Shift adds
 * 0x2000, Ctrl 0x4000 and Alt 0x8000, and the key takes the low 13 bits. The registration form
 * must survive the trip there and back, while the control form can lose key bits.
 */
#include "core/ShortCut.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Ctrl+Alt+F6 is 0x4000 + 0x8000 + 0x75 = 0xC075. In the last row 0x8000 + 0x9000 = 0x11000, of
// which 16 bits leave 0x1000. Modifier flags have their own numbering: 0x4000 among them is not
// the word's Ctrl bit and adds nothing.
TEST(ShortCut, WordsFromHotKeyMessages) {
    const struct {
        std::uint16_t Modifiers;
        std::uint16_t Key;
        std::uint16_t ShortCut;
    } cases[] = {
        {0, 0x75, 0x0075},                      // F6
        {kModShift, 0x76, 0x2076},              // Shift+F7
        {kModControl | kModAlt, 0x75, 0xC075},  // Ctrl+Alt+F6
        {kModShift | kModControl | kModAlt, 0x41, 0xE041},
        {kModWin, 0x75, 0x0075},           // the Windows key is not part of a word
        {kModAlt | 0x4000, 0x75, 0x8075},  // nor is any other flag
        {kModAlt, 0x9000, 0x1000},         // sums wrap in 16 bits
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << example.Modifiers << " " << example.Key);
        EXPECT_EQ(HotKeyToShortCut(example.Modifiers, example.Key), example.ShortCut);
    }
}

// The word 0xFFFF shows the split: the top three bits become the modifiers and 0x1FFF is left as
// the key, and their sum is 0xFFFF again.
TEST(ShortCut, RegistrationSplitsAWordIntoModifiersAndKey) {
    const struct {
        std::uint16_t ShortCut;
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
        EXPECT_EQ(ShortCutToModifiers(example.ShortCut), example.Modifiers);
        EXPECT_EQ(ShortCutToKey(example.ShortCut), example.Key);
        // The system reports the registered key back as the same word.
        EXPECT_EQ(HotKeyToShortCut(static_cast<std::uint16_t>(ShortCutToModifiers(example.ShortCut)),
                                   static_cast<std::uint16_t>(ShortCutToKey(example.ShortCut))),
                  example.ShortCut);
    }
}

TEST(ShortCut, HotKeyControlConversions) {
    const struct {
        std::uint8_t Key;
        std::uint8_t Flags;
        std::uint16_t ShortCut;
    } toWord[] = {
        {0x75, 0, 0x0075},
        {0x76, kHotKeyFlagShift, 0x2076},
        {0x75, kHotKeyFlagControl | kHotKeyFlagAlt, 0xC075},
        {0x2E, kHotKeyFlagControl | kHotKeyFlagExt, 0x402E},  // the extended-key flag is dropped
        {0, kHotKeyFlagControl, 0},                           // no key, no word
    };
    for (const auto& example : toWord) {
        // The bytes are widened to int because a stream would print a std::uint8_t as a character.
        SCOPED_TRACE(testing::Message() << std::hex << int{example.Key} << " " << int{example.Flags});
        EXPECT_EQ(HotKeyControlToShortCut(example.Key, example.Flags), example.ShortCut);
    }

    // The word 0x8175 has the key 0x175, of which the control gets 0x75; converting that back
    // would give 0x8075, so this direction has no round-trip check.
    const struct {
        std::uint16_t ShortCut;
        std::uint8_t Key;
        std::uint8_t Flags;
    } toControl[] = {
        {0x0000, 0, 0},
        {0x0075, 0x75, 0},
        {0xE041, 0x41, kHotKeyFlagShift | kHotKeyFlagControl | kHotKeyFlagAlt},
        {0x8175, 0x75, kHotKeyFlagAlt},  // the control takes only the low 8 bits as the key
    };
    for (const auto& example : toControl) {
        SCOPED_TRACE(testing::Message() << std::hex << example.ShortCut);
        // Both outputs start from a value that no row expects, so the zeros of the first row prove
        // that the function writes them even for an empty word.
        std::uint8_t key = 0xCC;
        std::uint8_t flags = 0xCC;
        ShortCutToHotKeyControl(example.ShortCut, key, flags);
        EXPECT_EQ(key, example.Key);
        EXPECT_EQ(flags, example.Flags);
    }
}

}  // namespace
