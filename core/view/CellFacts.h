#pragma once
// What a cell's byte says beside its text, for a front end that writes the
// cell in its own words: a link's code and whether its record has a song, an
// equalizer band's byte. A name, a label or a tempo has no such fact: its
// text is all there is.

#include <cstdint>
#include <optional>

namespace relinkor {

struct CellFacts {
    /// The byte of a link or equalizer field; nothing for other fields and
    /// for a cell that shows nothing of its byte (the midi link 0 of a
    /// record without a song).
    std::optional<std::uint8_t> byte;
    /// A midi link shown for a record without a song ("ID3 (no song)").
    bool noSong = false;

    bool operator==(const CellFacts& other) const {
        return byte == other.byte && noSong == other.noSong;
    }
};

} // namespace relinkor
