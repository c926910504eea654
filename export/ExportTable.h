#pragma once
// The table of the spreadsheet export, apart from any file format: one row
// per performance record, a column of UTF-8 text per field of
// kExportColumns.

#include "core/format/FieldWords.h"
#include "core/format/UpsData.h"
#include "core/format/UpsLayout.h"
#include "core/view/FieldColumns.h"

#include <array>
#include <cstddef>
#include <string>

namespace relinkor {

/// The columns, in their order from the first column, with the titles of
/// the listings that show a header (the workbook itself has none): "Group",
/// "Performance", "Style", "Tempo", "Style link", "Song", "Midi link".
inline constexpr std::array kExportColumns{
    FieldColumn{FieldId::Memory, fieldWordOf(FieldWord::GroupTitle)},
    FieldColumn{FieldId::Performance},
    FieldColumn{FieldId::Style},
    FieldColumn{FieldId::Tempo},
    FieldColumn{FieldId::StyleLink},
    FieldColumn{FieldId::MidiSong, fieldWordOf(FieldWord::SongTitle)},
    FieldColumn{FieldId::MidiLink},
};

inline constexpr std::size_t kExportColumnCount = kExportColumns.size();

using ExportRow = std::array<std::string, kExportColumnCount>;

/// Row r describes record index r: row 0 is A11, row 191 is C88.
using ExportTable = std::array<ExportRow, layout::kRecordCount>;

/// The columns' titles.
ExportRow exportColumnTitles();

/// Builds the whole table from the bytes the load read (UpsData::fileBytes):
/// names as stored, without leading and trailing spaces, decoded, their
/// control characters kept; "*NoSong*" for a song named "????????".
ExportTable buildExportTable(const UpsData& data);

/// Text of the cell of `field` in record `record`; the field must be one of kExportColumns.
const std::string& cell(const ExportTable& table, std::size_t record, FieldId field);

} // namespace relinkor
