#pragma once
// The in-memory copy of what the program shows of a UPS file.

#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/format/UpsLayout.h"

#include <array>
#include <cstdint>
#include <string>

namespace relinkor {

/// Names are kept as the file's bytes (Windows-1252); decode with
/// windows1252ToUtf8 for display. Entry r describes performance record r.
struct PerformanceTable {
    template <typename T> using PerRecord = std::array<T, layout::kRecordCount>;

    PerRecord<std::string> performanceNames; // exactly 8 bytes each
    PerRecord<std::string> styleNames;       // 0 to 8 bytes: the name's non-zero bytes
    PerRecord<std::string> songNames;        // exactly 8 bytes each
    PerRecord<LinkCode> styleLinks{};
    PerRecord<LinkCode> midiLinks{}; // 0 for a record without a song
    PerRecord<std::uint8_t> tempos{};
    /// Each record's own four equalizer bytes as stored: L-Freq, L-Gain, H-Freq, H-Gain.
    PerRecord<EqualizerBytes> equalizerBytes{};
    std::array<std::string, layout::kDiskLinkStyleCount> diskLinkStyleNames; // exactly 8 bytes
    std::array<LinkCode, layout::kDiskLinkStyleCount> diskLinkStyleLinks{};

    bool operator==(const PerformanceTable& other) const;
};

/// True when the song name marks a record without a Disk Link Midi song.
bool songNameMeansNoSong(const std::string& songName);

} // namespace relinkor
