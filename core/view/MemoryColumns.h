#pragma once
// The columns of the Performance Memories window's two tables: fields of
// the field table, in the order the window shows them.

#include "core/view/FieldColumns.h"

#include <array>

namespace relinkor {

/// "Memory", "Performance", "Style", "Style link", "Midi song", "Midi link",
/// "Tempo", "L-Freq", "L-Gain", "H-Freq", "H-Gain". The first is the rows'
/// header; the midi link is written as the window shows it.
inline constexpr std::array kMemoryColumns{
    FieldColumn{FieldId::Memory},   FieldColumn{FieldId::Performance},
    FieldColumn{FieldId::Style},    FieldColumn{FieldId::StyleLink},
    FieldColumn{FieldId::MidiSong}, FieldColumn{FieldId::MidiLink, {}, FieldShown::InWindow},
    FieldColumn{FieldId::Tempo},    FieldColumn{FieldId::LowFreq},
    FieldColumn{FieldId::LowGain},  FieldColumn{FieldId::HighFreq},
    FieldColumn{FieldId::HighGain},
};

/// "No.", "Style", "Link". The first is the rows' header.
inline constexpr std::array kDiskLinkStyleColumns{
    FieldColumn{FieldId::DiskLinkStyleNumber},
    FieldColumn{FieldId::DiskLinkStyleName},
    FieldColumn{FieldId::DiskLinkStyleLink},
};

} // namespace relinkor
