#pragma once
// The table of the spreadsheet export, apart from any file format: one row
// per performance record, seven columns of UTF-8 text.

#include "core/view/CellText.h"
#include "core/format/PerformanceTable.h"
#include "core/format/UpsLayout.h"

#include <array>
#include <cstddef>
#include <string>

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

/// The columns' titles, by ExportColumn, for the listings that show a header
/// (the workbook itself has none).
inline constexpr std::array<std::string_view, 7> kExportColumnTitles{
    "Group", "Performance", "Style", "Tempo", "Style link", "Song", "Midi link"};

inline constexpr std::size_t kExportColumnCount = kExportColumnTitles.size();
static_assert(kExportColumnCount == static_cast<std::size_t>(ExportColumn::MidiLink) + 1,
              "every column has a title");

using ExportRow = std::array<std::string, kExportColumnCount>;

/// Row r describes record index r: row 0 is A11, row 191 is C88.
using ExportTable = std::array<ExportRow, layout::kRecordCount>;

/// Builds the whole table. The performance table is only read: the
/// "????????" song name is replaced in the exported text alone, so every
/// call on one load gives the same table.
ExportTable buildExportTable(const PerformanceTable& table);

/// Text of one cell of the table.
inline const std::string& cell(const ExportTable& table, std::size_t record, ExportColumn column) {
    return table[record][static_cast<std::size_t>(column)];
}

} // namespace relinkor
