#pragma once
// The table of the 192 Performance Memories as the program lists them: one
// row per record, eleven columns of UTF-8 text, and the 111 Disk Link Styles.

#include "core/format/Equalizer.h"
#include "core/format/PerformanceTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace relinkor {

enum class MemoryColumn : std::size_t {
    Memory,
    Performance,
    Style,
    StyleLink,
    MidiSong,
    MidiLink,
    Tempo,
    LowFreq,
    LowGain,
    HighFreq,
    HighGain,
};

inline constexpr std::size_t kMemoryColumnCount = 11;

/// "Memory", "Performance", "Style", "Style link", "Midi song", "Midi link",
/// "Tempo", "L-Freq", "L-Gain", "H-Freq", "H-Gain".
std::string memoryColumnTitle(MemoryColumn column);

/// The text of one cell of record `record`: "A11", the trimmed names,
/// "*NoSong*", "ZIP (ID5)", "120 bps", "200Hz", "0db" ... A name shows each
/// control character (NUL, tab, ...) as U+FFFD, as the command line does;
/// the workbook keeps them (nameCellText).
std::string memoryCellText(const PerformanceTable& table, std::size_t record, MemoryColumn column);

/// The text a cell of `column` shows for the stored byte `value`, for the
/// columns an edit writes (the two links and the four equalizer bytes).
std::string memoryByteText(MemoryColumn column, std::uint8_t value);

/// The equalizer band a column shows, if it shows one.
std::optional<EqBand> equalizerBandOf(MemoryColumn column);

enum class DiskLinkStyleColumn : std::size_t { Number, Style, Link };

inline constexpr std::size_t kDiskLinkStyleColumnCount = 3;

/// "No.", "Style", "Link".
std::string diskLinkStyleColumnTitle(DiskLinkStyleColumn column);

/// The text of one cell of entry `entry`: its number 1 to 111, its name
/// trimmed (control characters shown as in memoryCellText), its link code
/// text.
std::string diskLinkStyleCellText(const PerformanceTable& table, std::size_t entry,
                                  DiskLinkStyleColumn column);

} // namespace relinkor
