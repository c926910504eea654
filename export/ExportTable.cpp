/*
 * Turns the stored bytes into the export's table of texts, one cell for each record and column.
 * The titles, the table and cell() all take their order from kExportColumns, so a change there
 * moves them together.
 */
#include "export/ExportTable.h"

#include "core/view/FieldText.h"

#include <stdexcept>

namespace relinkor {

ExportRow exportColumnTitles() {
    ExportRow titles;
    for (std::size_t c = 0; c < kExportColumnCount; ++c) {
        titles[c] = std::string(kExportColumns[c].title());
    }
    return titles;
}

ExportTable buildExportTable(const UpsData& data) {
    ExportTable exported;
    for (std::size_t record = 0; record < layout::kRecordCount; ++record) {
        for (std::size_t c = 0; c < kExportColumnCount; ++c) {
            exported[record][c] = storedFieldText(data.fileBytes, kExportColumns[c].field, record);
        }
    }
    return exported;
}

// The reference points into `table`, which has to outlive it. A record past the last row throws
// std::out_of_range, by at().
const std::string& cell(const ExportTable& table, std::size_t record, FieldId field) {
    const auto column = FieldColumns(kExportColumns).columnOf(field);
    if (!column) {
        throw std::invalid_argument("the export has no column of that field");
    }
    return table.at(record)[*column];
}

} // namespace relinkor
