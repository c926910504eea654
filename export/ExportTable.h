#pragma once
// The table of the spreadsheet export, apart from any file format: one row
// per performance record, seven columns of UTF-8 text.

#include "core/PerformanceTable.h"
#include "core/UpsLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace relinkor {

/// The seven columns, in their order from the first column.
enum class ExportColumn : std::size_t {
    GroupLabel,
    PerformanceName,
    StyleName,
    Tempo,
    StyleLink,
    SongName,
    MidiLink,
};

inline constexpr std::size_t kExportColumnCount = 7;

using ExportRow = std::array<std::string, kExportColumnCount>;

/// Row r describes record index r: row 0 is A11, row 191 is C88.
using ExportTable = std::array<ExportRow, layout::kRecordCount>;

/// The song name written for a record without a song named "????????".
inline constexpr std::string_view kNoSongText = "*NoSong*";

/// Builds the whole table. The performance table is only read: the
/// "????????" song name is replaced in the exported text alone, so every
/// call on one load gives the same table.
ExportTable buildExportTable(const PerformanceTable& table);

/// The text of a name cell: the raw name bytes without leading and
/// trailing spaces (code 32 only), decoded from Windows-1252 to UTF-8.
/// NUL characters are left out, since no spreadsheet cell can hold them;
/// every other character, and the spaces beside a NUL, stay.
std::string nameCellText(std::string_view rawName);

/// The text of a song name cell: "*NoSong*" for exactly eight question
/// marks, otherwise as nameCellText.
std::string songNameCellText(std::string_view rawSongName);

/// The tempo in decimal followed by " bps": 120 gives "120 bps".
std::string tempoCellText(std::uint8_t tempo);

/// Text of one cell of the table.
inline const std::string& cell(const ExportTable& table, std::size_t record, ExportColumn column) {
    return table[record][static_cast<std::size_t>(column)];
}

} // namespace relinkor
