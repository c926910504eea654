#include "export/ExportTable.h"

#include "core/GroupLabels.h"
#include "core/LinkCode.h"
#include "core/TextCodec.h"
#include "core/TrimSpaces.h"

#include <algorithm>
#include <iterator>

namespace relinkor {

namespace {

constexpr std::string_view kNoSongName = "????????";

std::string withoutNul(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != '\0'; });
    return out;
}

ExportRow buildRow(const PerformanceTable& table, std::size_t record) {
    ExportRow row;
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
    return row;
}

} // namespace

std::string nameCellText(std::string_view rawName) {
    return windows1252ToUtf8(withoutNul(trimSpaces(rawName)));
}

std::string songNameCellText(std::string_view rawSongName) {
    if (rawSongName == kNoSongName) {
        return std::string(kNoSongText);
    }
    return nameCellText(rawSongName);
}

std::string tempoCellText(std::uint8_t tempo) {
    return std::to_string(tempo) + " bps";
}

ExportTable buildExportTable(const PerformanceTable& table) {
    ExportTable exported;
    for (std::size_t record = 0; record < layout::kRecordCount; ++record) {
        exported[record] = buildRow(table, record);
    }
    return exported;
}

} // namespace relinkor
