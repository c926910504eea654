#include "core/format/Equalizer.h"

#include "core/format/UpsLayout.h"

#include <algorithm>
#include <stdexcept>

namespace relinkor {

namespace {
constexpr int kGainByteOfFirstEntry = 52;

std::vector<std::string> gainEntries() {
    std::vector<std::string> entries;
    for (int db = -12; db <= 12; ++db) {
        entries.push_back(std::to_string(db) + "db");
    }
    return entries;
}
} // namespace

const std::array<EqBandInfo, kEqBandCount>& equalizerBands() {
    static const std::array<EqBandInfo, kEqBandCount> bands{{
        {EqBand::LowFreq, "L-Freq", "LFreq", "--low-freq", layout::kLowFreqOffset, false,
         {"200Hz", "400Hz"}},
        {EqBand::LowGain, "L-Gain", "LGain", "--low-gain", layout::kLowGainOffset, true,
         gainEntries()},
        {EqBand::HighFreq, "H-Freq", "HFreq", "--high-freq", layout::kHighFreqOffset, false,
         {"3kHz", "6kHz"}},
        {EqBand::HighGain, "H-Gain", "HGain", "--high-gain", layout::kHighGainOffset, true,
         gainEntries()},
    }};
    return bands;
}

const EqBandInfo& equalizerBand(EqBand band) {
    return equalizerBands()[bandIndex(band)];
}

bool EqualizerPositions::complete() const {
    return std::all_of(positions.begin(), positions.end(),
                       [](const std::optional<int>& position) { return position.has_value(); });
}

EqualizerPositions defaultEqualizerPositions() {
    return {0, 12, 0, 12};
}

const std::vector<std::string>& equalizerEntries(EqBand band) {
    return equalizerBand(band).entries;
}

std::string equalizerBandCaption(EqBand band) {
    return std::string(equalizerBand(band).caption);
}

std::optional<int> equalizerPositionOfByte(EqBand band, std::uint8_t byte) {
    const int position = equalizerBand(band).gain ? byte - kGainByteOfFirstEntry : byte;
    const int entries = static_cast<int>(equalizerEntries(band).size());
    if (position < 0 || position >= entries) {
        return std::nullopt;
    }
    return position;
}

std::uint8_t equalizerByteOfPosition(EqBand band, int position) {
    const int entries = static_cast<int>(equalizerEntries(band).size());
    if (position < 0 || position >= entries) {
        throw std::out_of_range("equalizer position " + std::to_string(position) +
                                " has no entry in " + equalizerBandCaption(band));
    }
    return static_cast<std::uint8_t>(equalizerBand(band).gain ? position + kGainByteOfFirstEntry
                                                              : position);
}

std::string equalizerByteText(EqBand band, std::uint8_t byte) {
    const auto position = equalizerPositionOfByte(band, byte);
    if (!position) {
        return "?(byte " + std::to_string(byte) + ")";
    }
    return equalizerEntries(band)[static_cast<std::size_t>(*position)];
}

} // namespace relinkor
