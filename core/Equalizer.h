#pragma once
// Equalizer encodings: each of the four bytes is the position of an entry in
// its list, the gains offset by 52 (so a gain byte is 64 plus the decibels).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

enum class EqBand { LowFreq, LowGain, HighFreq, HighGain };

/// Selected list positions of the four lists; nullopt means the file holds a
/// byte that no entry encodes.
struct EqualizerPositions {
    std::optional<int> lowFreq;
    std::optional<int> lowGain;
    std::optional<int> highFreq;
    std::optional<int> highGain;

    std::optional<int>& operator[](EqBand band);
    const std::optional<int>& operator[](EqBand band) const;
    bool complete() const { return lowFreq && lowGain && highFreq && highGain; }
    bool operator==(const EqualizerPositions& other) const;
};

/// The start-up and after-Close selections: "200Hz", "0db", "3kHz", "0db".
EqualizerPositions defaultEqualizerPositions();

/// Entries of a band's list, in list order ("200Hz", "400Hz"; "-12db" ...).
const std::vector<std::string>& equalizerEntries(EqBand band);

/// Caption of the band's frame: "L-Freq", "L-Gain", "H-Freq", "H-Gain".
std::string equalizerBandCaption(EqBand band);

/// The list position a stored byte selects, or nullopt when no entry encodes it.
std::optional<int> equalizerPositionOfByte(EqBand band, std::uint8_t byte);

/// The byte that encodes list position `position`; position must be valid.
std::uint8_t equalizerByteOfPosition(EqBand band, int position);

/// The entry text for a stored byte, or "?(byte N)" when no entry encodes it.
std::string equalizerByteText(EqBand band, std::uint8_t byte);

inline constexpr EqBand kEqBands[] = {EqBand::LowFreq, EqBand::LowGain, EqBand::HighFreq,
                                      EqBand::HighGain};

} // namespace relinkor
