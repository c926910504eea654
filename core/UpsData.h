#pragma once
// Everything one load of a UPS file yields.

#include "core/Equalizer.h"
#include "core/LinkStatistics.h"
#include "core/PerformanceTable.h"

#include <array>
#include <cstdint>

namespace relinkor {

struct UpsData {
    PerformanceTable table;
    LinkStatistics statistics;
    /// Record 0's four equalizer bytes as stored, in the order L-Freq, L-Gain, H-Freq, H-Gain.
    EqualizerBytes equalizerBytes{};
    /// The list positions those bytes select (nullopt: no entry encodes the byte).
    EqualizerPositions equalizer;

    bool operator==(const UpsData& other) const {
        return table == other.table && statistics == other.statistics &&
               equalizerBytes == other.equalizerBytes && equalizer == other.equalizer;
    }
};

} // namespace relinkor
