#include "export/ExportTable.h"

#include "core/view/GroupLabels.h"
#include "core/format/LinkCode.h"

namespace relinkor {

namespace {

void fillRow(ExportRow& row, const PerformanceTable& table, std::size_t record) {
    auto at = [&row](ExportColumn column) -> std::string& {
        return row[static_cast<std::size_t>(column)];
    };
    at(ExportColumn::GroupLabel) = groupLabels()[record];
    at(ExportColumn::PerformanceName) = nameCellText(table.performanceNames[record]);
    at(ExportColumn::StyleName) = nameCellText(table.styleNames[record]);
    at(ExportColumn::Tempo) = tempoCellText(table.tempos[record]);
    at(ExportColumn::StyleLink) = linkCodeText(table.styleLinks[record]);
    at(ExportColumn::SongName) = songNameCellText(table.songNames[record]);
    at(ExportColumn::MidiLink) = linkCodeText(table.midiLinks[record]);
}

} // namespace

ExportTable buildExportTable(const PerformanceTable& table) {
    ExportTable exported;
    for (std::size_t record = 0; record < layout::kRecordCount; ++record) {
        fillRow(exported[record], table, record);
    }
    return exported;
}

} // namespace relinkor
