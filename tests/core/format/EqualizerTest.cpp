/*
 * Checks the equalizer's bytes against its lists of texts, the shape of the gain lists, and the
 * conversion of Windows-1252 text to UTF-8. A byte is turned into a position, the position picks a
 * text from its band's list, and the position is turned back into the byte, so a slip in one step
 * shows up against the others.
 */
#include "core/format/Equalizer.h"

#include "core/format/TextCodec.h"

#include <gtest/gtest.h>

namespace relinkor {
namespace {

TEST(EqualizerTest, BytesAndTexts) {
    struct Row {
        EqBand band;
        int byte;
        const char* text; // nullptr: no entry
    };
    // In these rows a gain byte is its decibels plus 64: 52 is -12db, 64 is 0db and 76 is 12db.
    // Bytes 51 and 77 lie just outside the list.
    const Row rows[] = {
        {EqBand::LowFreq, 0, "200Hz"},   {EqBand::LowFreq, 1, "400Hz"},
        {EqBand::LowFreq, 2, nullptr},   {EqBand::HighFreq, 0, "3kHz"},
        {EqBand::HighFreq, 1, "6kHz"},   {EqBand::HighFreq, 255, nullptr},
        {EqBand::LowGain, 52, "-12db"},  {EqBand::LowGain, 63, "-1db"},
        {EqBand::LowGain, 64, "0db"},    {EqBand::LowGain, 65, "1db"},
        {EqBand::HighGain, 76, "12db"},  {EqBand::HighGain, 51, nullptr},
        {EqBand::HighGain, 77, nullptr}, {EqBand::LowGain, 0, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(equalizerBandCaption(row.band) + " byte " + std::to_string(row.byte));
        const auto byte = static_cast<std::uint8_t>(row.byte);
        const auto position = equalizerPositionOfByte(row.band, byte);
        // A byte without an entry still gets a text that shows its number, such as "?(byte 2)".
        if (row.text == nullptr) {
            EXPECT_FALSE(position.has_value());
            EXPECT_EQ(equalizerByteText(row.band, byte),
                      "?(byte " + std::to_string(row.byte) + ")");
            continue;
        }
        // Stops the test here on failure, since the lines below dereference the position.
        ASSERT_TRUE(position.has_value());
        EXPECT_EQ(equalizerEntries(row.band).at(static_cast<std::size_t>(*position)), row.text);
        EXPECT_EQ(equalizerByteOfPosition(row.band, *position), byte);
        EXPECT_EQ(equalizerByteText(row.band, byte), row.text);
    }
}

TEST(EqualizerTest, GainListRunsFromMinus12To12) {
    const auto& gains = equalizerEntries(EqBand::LowGain);
    ASSERT_EQ(gains.size(), 25u);
    EXPECT_EQ(gains.front(), "-12db");
    EXPECT_EQ(gains[12], "0db");
    EXPECT_EQ(gains.back(), "12db");
    EXPECT_EQ(gains, equalizerEntries(EqBand::HighGain));
    // Position 12 in a gain list is 0db, so the default leaves both gains flat.
    EXPECT_EQ(defaultEqualizerPositions(), (EqualizerPositions{0, 12, 0, 12}));
}

TEST(TextCodecTest, Windows1252KeepsOneCharacterAByte) {
    const std::pair<std::string, std::string> rows[] = {
        {"ABC 1", "ABC 1"},
        {"\xE9\xFC", "\xC3\xA9\xC3\xBC"},         // é ü
        {"\x80\x99", "\xE2\x82\xAC\xE2\x84\xA2"}, // € ™
        {"\x81\x8D", "\xC2\x81\xC2\x8D"},         // undefined bytes keep their code point
        {std::string("A\0B", 3), std::string("A\0B", 3)},
    };
    for (const auto& [bytes, utf8] : rows) {
        EXPECT_EQ(windows1252ToUtf8(bytes), utf8);
    }
}

} // namespace
} // namespace relinkor
