#pragma once
// Everything one load of a UPS file yields.

#include "core/format/Equalizer.h"
#include "core/format/LinkStatistics.h"
#include "core/format/PerformanceTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace relinkor {

struct UpsData {
    PerformanceTable table;
    LinkStatistics statistics;
    /// Record 0's four equalizer bytes as stored, in the order L-Freq, L-Gain, H-Freq, H-Gain.
    EqualizerBytes equalizerBytes{};
    /// The list positions those bytes select (nullopt: no entry encodes the byte).
    EqualizerPositions equalizer;
    /// The bytes the load decoded: the file's first layout::kMinimumFileSize
    /// bytes, everything an edit's plan reads. Empty before the first load.
    std::vector<std::uint8_t> fileBytes;

    bool operator==(const UpsData& other) const {
        return table == other.table && statistics == other.statistics &&
               equalizerBytes == other.equalizerBytes && equalizer == other.equalizer &&
               fileBytes == other.fileBytes;
    }
};

} // namespace relinkor
