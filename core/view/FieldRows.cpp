#include "core/view/FieldRows.h"

#include "core/format/LinkCode.h"
#include "core/view/FieldText.h"
#include "core/view/MixedLinks.h"
#include "core/view/PrintableText.h"

#include <utility>

namespace relinkor {

namespace {

FieldCell cellOf(const UpsData& data, FieldId field, std::size_t index) {
    return {printableText(storedFieldText(data.fileBytes, field, index)),
            fieldSortNumber(data.fileBytes, field, index), std::nullopt};
}

void markChanges(std::vector<FieldTableRow>& rows, FieldColumns columns,
                 const std::vector<FieldChange>& changes) {
    for (const FieldChange& change : changes) {
        const auto column = columns.columnOf(change.address.field);
        if (!column || change.address.index >= rows.size()) {
            continue;
        }
        rows[change.address.index].cells[*column].change =
            ValueChange{fieldValueText(change.address.field, change.oldValue),
                        fieldValueText(change.address.field, change.newValue)};
    }
}

void markMixed(std::vector<FieldTableRow>& rows, const UpsData& data) {
    const std::pair<LinkKind, const LinkTally*> kinds[] = {
        {LinkKind::Style, &data.statistics.styles}, {LinkKind::Midi, &data.statistics.midis}};
    for (const auto& [kind, tally] : kinds) {
        if (tally->summaryCode != link::kMixed) {
            continue;
        }
        for (std::size_t record : recordsOffMostCommonLink(data.table, kind)) {
            rows.at(record).makesMixed = true;
        }
    }
}

} // namespace

std::vector<FieldTableRow> fieldRows(const UpsData& data, FieldColumns columns,
                                     const std::vector<FieldChange>& changes) {
    if (data.fileBytes.empty()) {
        return {};
    }
    const FieldPlace place = columns.place();
    std::vector<FieldTableRow> rows(placeCount(place));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].cells.reserve(columns.size());
        for (const FieldColumn& column : columns) {
            rows[index].cells.push_back(cellOf(data, column.field, index));
        }
    }
    markChanges(rows, columns, changes);
    if (place == FieldPlace::Record) {
        markMixed(rows, data);
    }
    return rows;
}

} // namespace relinkor
