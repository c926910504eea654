/*
 * Converts between a record's equalizer bytes, positions in a band's list and the texts of the
 * entries. The lookups all go through the one table of equalizerBands(), built on the first call
 * and shared read-only from then on. Decoding takes any byte and answers nullopt for one without
 * an entry, while encoding throws for a position outside the list.
 */
#include "core/format/Equalizer.h"

#include "core/format/FieldWords.h"
#include "core/text/FilledIn.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace relinkor {

namespace {
// Byte 52 is position 0 (-12db), 64 is position 12 (0db) and 76 is position 24 (12db).
constexpr int kGainByteOfFirstEntry = 52;

std::vector<std::string> gainEntries() {
    std::vector<std::string> entries;
    // Ascending in steps of one, so that an entry's position is its decibels plus 12; positive
    // gains carry no plus sign ("3db").
    for (int db = -12; db <= 12; ++db) {
        entries.push_back(std::to_string(db) + "db");
    }
    return entries;
}

EqBandInfo band(EqBand band, FieldId field, std::string_view listName, std::string_view cliOption,
                bool gain, std::vector<std::string> entries) {
    return {band, field, fieldRow(field).title, listName, cliOption, gain, std::move(entries)};
}
} // namespace

const std::array<EqBandInfo, kEqBandCount>& equalizerBands() {
    // Rows must stand in the order of EqBand, because equalizerBand() indexes by it; the assertion
    // below checks only their number, not their order.
    static const std::array bands{
        band(EqBand::LowFreq, FieldId::LowFreq, "LFreq", "--low-freq", false, {"200Hz", "400Hz"}),
        band(EqBand::LowGain, FieldId::LowGain, "LGain", "--low-gain", true, gainEntries()),
        band(EqBand::HighFreq, FieldId::HighFreq, "HFreq", "--high-freq", false, {"3kHz", "6kHz"}),
        band(EqBand::HighGain, FieldId::HighGain, "HGain", "--high-gain", true, gainEntries()),
    };
    static_assert(std::tuple_size_v<decltype(bands)> == kEqBandCount,
                  "equalizerBands() has a row for every band");
    return bands;
}

const EqBandInfo& equalizerBand(EqBand band) {
    return equalizerBands()[bandIndex(band)];
}

std::optional<EqBand> bandOfField(FieldId field) {
    for (const EqBandInfo& band : equalizerBands()) {
        if (band.field == field) {
            return band.band;
        }
    }
    return std::nullopt;
}

bool EqualizerPositions::complete() const {
    return std::all_of(positions.begin(), positions.end(),
                       [](const std::optional<int>& position) { return position.has_value(); });
}

EqualizerPositions defaultEqualizerPositions() {
    // List positions, not bytes or decibels: 12 is "0db" in a gain list.
    return {0, 12, 0, 12};
}

const std::vector<std::string>& equalizerEntries(EqBand band) {
    return equalizerBand(band).entries;
}

std::string equalizerBandCaption(EqBand band) {
    return std::string(equalizerBand(band).caption);
}

std::optional<int> equalizerPositionOfByte(EqBand band, std::uint8_t byte) {
    // The subtraction is done in int, so gain byte 51 gives -1 and is refused below instead of
    // wrapping round.
    const int position = equalizerBand(band).gain ? byte - kGainByteOfFirstEntry : byte;
    const int entries = static_cast<int>(equalizerEntries(band).size());
    if (position < 0 || position >= entries) {
        return std::nullopt;
    }
    return position;
}

std::uint8_t equalizerByteOfPosition(EqBand band, int position) {
    const int entries = static_cast<int>(equalizerEntries(band).size());
    // Checked before the cast, which would silently cut a bad position down to some other byte.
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
        // A gain byte of 77 would be position 25 of 25 entries, so it reads "?(byte 77)".
        return filledIn(fieldWordOf(FieldWord::NoEntry), {std::to_string(byte)});
    }
    return equalizerEntries(band)[static_cast<std::size_t>(*position)];
}

} // namespace relinkor
