#pragma once
// Equalizer encodings: each of the four bytes is the position of an entry in
// its list, the gains offset by 52 (so a gain byte is 64 plus the decibels).
// Everything the program knows about a band stands in one row of
// equalizerBands(); the loader, the edit, the window and the command line
// read that table.

#include "core/format/RecordFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace relinkor {

/// The bands, in the order of their bytes in a record and of their lists.
enum class EqBand : std::size_t { LowFreq, LowGain, HighFreq, HighGain };

/// How many bands there are; the last band of EqBand is the last of them.
inline constexpr std::size_t kEqBandCount = 4;
static_assert(static_cast<std::size_t>(EqBand::HighGain) + 1 == kEqBandCount,
              "kEqBandCount counts every EqBand");

/// Position of a band in every per-band array (0 for L-Freq ... 3 for H-Gain).
constexpr std::size_t bandIndex(EqBand band) {
    return static_cast<std::size_t>(band);
}

/// One band: its field, its list and option, what it may hold.
struct EqBandInfo {
    EqBand band;
    FieldId field;                    // its byte in each record, and its title
    std::string_view caption;         // the frame's caption, the field's title: "L-Freq"
    std::string_view listName;        // the list's control name: "LFreq"
    std::string_view cliOption;       // the command-line option: "--low-freq"
    bool gain;                        // a gain list (-12db ... 12db) rather than two frequencies
    std::vector<std::string> entries; // the list's entries, in list order
};

/// The four bands in the order L-Freq, L-Gain, H-Freq, H-Gain.
const std::array<EqBandInfo, kEqBandCount>& equalizerBands();

/// The row of `band`.
const EqBandInfo& equalizerBand(EqBand band);

/// The band whose byte is field `field`, if it is one.
std::optional<EqBand> bandOfField(FieldId field);

namespace detail {
template <std::size_t... Index>
constexpr std::array<EqBand, sizeof...(Index)> bandsInOrder(std::index_sequence<Index...>) {
    return {static_cast<EqBand>(Index)...};
}
} // namespace detail

/// The bands, for range-for loops: for (EqBand band : kEqBands).
inline constexpr std::array<EqBand, kEqBandCount> kEqBands =
    detail::bandsInOrder(std::make_index_sequence<kEqBandCount>{});

/// Selected list positions of the lists, one a band; nullopt means the
/// file holds a byte that no entry encodes.
struct EqualizerPositions {
    std::array<std::optional<int>, kEqBandCount> positions{};

    EqualizerPositions() = default;
    /// One position for each band, in the order of EqBand: a new band stops
    /// the build at every place that names the positions of all of them.
    template <typename... Positions,
              typename = std::enable_if_t<sizeof...(Positions) == kEqBandCount>>
    EqualizerPositions(Positions... bandPositions)
        : positions{std::optional<int>(bandPositions)...} {}

    std::optional<int>& operator[](EqBand band) { return positions[bandIndex(band)]; }
    const std::optional<int>& operator[](EqBand band) const { return positions[bandIndex(band)]; }
    bool complete() const;
    bool operator==(const EqualizerPositions& other) const { return positions == other.positions; }
};

/// The four stored bytes of one record, indexed by bandIndex().
using EqualizerBytes = std::array<std::uint8_t, kEqBandCount>;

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

} // namespace relinkor
