/*
 * Converts between stored equalizer bytes, list positions and entry texts. The entry lists are the
 * common base: their sizes set the valid range in both directions, so a longer list widens what is
 * accepted. Reading an unknown byte yields no position, while writing an invalid position throws.
 */
#include "core/Equalizer.h"

#include <stdexcept>

namespace relinkor {

namespace {
constexpr int kGainByteOfFirstEntry = 52;

// Builds 25 entries, so the position is the decibels plus 12: -12db is 0, 0db is 12 and 12db is
// 24.
std::vector<std::string> makeGainEntries() {
    std::vector<std::string> entries;
    for (int db = -12; db <= 12; ++db) {
        entries.push_back(std::to_string(db) + "db");
    }
    return entries;
}

bool isGain(EqBand band) {
    return band == EqBand::LowGain || band == EqBand::HighGain;
}
} // namespace

std::optional<int>& EqualizerPositions::operator[](EqBand band) {
    switch (band) {
    case EqBand::LowFreq:
        return lowFreq;
    case EqBand::LowGain:
        return lowGain;
    case EqBand::HighFreq:
        return highFreq;
    case EqBand::HighGain:
        break;
    }
    return highGain;
}

const std::optional<int>& EqualizerPositions::operator[](EqBand band) const {
    // Casting const away is sound only because the other overload merely picks a member and
    // changes nothing; keep it so.
    return const_cast<EqualizerPositions&>(*this)[band];
}

bool EqualizerPositions::operator==(const EqualizerPositions& other) const {
    return lowFreq == other.lowFreq && lowGain == other.lowGain && highFreq == other.highFreq &&
           highGain == other.highGain;
}

EqualizerPositions defaultEqualizerPositions() {
    return {0, 12, 0, 12};
}

// The lists are static, so the returned reference stays valid after the call. Both gain bands
// share one list.
const std::vector<std::string>& equalizerEntries(EqBand band) {
    static const std::vector<std::string> lowFreq{"200Hz", "400Hz"};
    static const std::vector<std::string> highFreq{"3kHz", "6kHz"};
    static const std::vector<std::string> gains = makeGainEntries();
    switch (band) {
    case EqBand::LowFreq:
        return lowFreq;
    case EqBand::HighFreq:
        return highFreq;
    case EqBand::LowGain:
    case EqBand::HighGain:
        break;
    }
    return gains;
}

std::string equalizerBandCaption(EqBand band) {
    switch (band) {
    case EqBand::LowFreq:
        return "L-Freq";
    case EqBand::LowGain:
        return "L-Gain";
    case EqBand::HighFreq:
        return "H-Freq";
    case EqBand::HighGain:
        break;
    }
    return "H-Gain";
}

std::optional<int> equalizerPositionOfByte(EqBand band, std::uint8_t byte) {
    // The subtraction is done in int, so a gain byte below 52 turns negative instead of wrapping
    // round. Byte 64 gives 12 (0db), 76 gives 24, the last entry, and 77 gives 25, which is
    // refused below.
    const int position = isGain(band) ? byte - kGainByteOfFirstEntry : byte;
    const int entries = static_cast<int>(equalizerEntries(band).size());
    if (position < 0 || position >= entries) {
        return std::nullopt;
    }
    return position;
}

std::uint8_t equalizerByteOfPosition(EqBand band, int position) {
    const int entries = static_cast<int>(equalizerEntries(band).size());
    // The range is checked before the narrowing cast; the highest gain position, 24, becomes byte
    // 76.
    if (position < 0 || position >= entries) {
        throw std::out_of_range("equalizer position " + std::to_string(position) +
                                " has no entry in " + equalizerBandCaption(band));
    }
    return static_cast<std::uint8_t>(isGain(band) ? position + kGainByteOfFirstEntry : position);
}

std::string equalizerByteText(EqBand band, std::uint8_t byte) {
    const auto position = equalizerPositionOfByte(band, byte);
    if (!position) {
        return "?(byte " + std::to_string(byte) + ")";
    }
    return equalizerEntries(band)[static_cast<std::size_t>(*position)];
}

} // namespace relinkor
