#pragma once
// The columns of the Performance Memories window's two tables: fields of
// the field table, in the order the window shows them.

#include "core/view/FieldColumns.h"

#include <array>

namespace relinkor {

/// "Memory", "Performance", "Style", "Style link", "Midi song", "Midi link",
/// "Tempo", "L-Freq", "L-Gain", "H-Freq", "H-Gain".
inline constexpr std::array kMemoryColumns{
    FieldColumn{FieldId::Memory},   FieldColumn{FieldId::Performance},
    FieldColumn{FieldId::Style},    FieldColumn{FieldId::StyleLink},
    FieldColumn{FieldId::MidiSong}, FieldColumn{FieldId::MidiLink},
    FieldColumn{FieldId::Tempo},    FieldColumn{FieldId::LowFreq},
    FieldColumn{FieldId::LowGain},  FieldColumn{FieldId::HighFreq},
    FieldColumn{FieldId::HighGain},
};

/// "No.", "Style", "Link".
inline constexpr std::array kDiskLinkStyleColumns{
    FieldColumn{FieldId::DiskLinkStyleNumber},
    FieldColumn{FieldId::DiskLinkStyleName},
    FieldColumn{FieldId::DiskLinkStyleLink},
};

} // namespace relinkor
