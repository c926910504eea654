/*
 * Builds a table in two stages: first a full grid of cells from the file's bytes, then marks laid
 * over it. Each cell gets its text, sort number and byte facts from the same field and index. The
 * marks for changes and for mixed links find their cells by row index and column position, so they
 * can run only once the rows are filled.
 */
#include "core/view/FieldRows.h"

#include "core/format/LinkCode.h"
#include "core/view/FieldText.h"
#include "core/view/MixedLinks.h"
#include "core/view/PrintableText.h"

#include <utility>

namespace relinkor {

namespace {

/// The byte of a link or equalizer cell, as the column shows it.
CellFacts cellFacts(const std::vector<std::uint8_t>& fileBytes, const FieldColumn& column,
                    std::size_t index) {
    const FieldKind kind = fieldRow(column.field).kind;
    if (kind != FieldKind::Link && kind != FieldKind::EqualizerBand) {
        return {};
    }
    const std::uint8_t byte = fileBytes.at(fieldOffset(column.field, index));
    // The same cases as in shownMidiLinkText, so that facts and text agree: without a song, byte 0
    // gives empty facts and byte 5 gives {5, true}.
    if (column.shown != FieldShown::AsExported && column.field == FieldId::MidiLink &&
        !recordHasSong(fileBytes, index)) {
        return byte == 0 ? CellFacts{} : CellFacts{byte, true};
    }
    return {byte, false};
}

/// The text of `column`'s field of record or entry `index`, as the column shows it.
std::string shownText(const UpsData& data, const FieldColumn& column, std::size_t index) {
    if (column.shown != FieldShown::AsExported && column.field == FieldId::MidiLink) {
        return shownMidiLinkText(data.fileBytes, index);
    }
    // Only the set list blanks the song cell; the window still shows the stored name of a record
    // without a song.
    if (column.shown == FieldShown::OnSetList && column.field == FieldId::MidiSong &&
        !recordHasSong(data.fileBytes, index)) {
        return {};
    }
    return storedFieldText(data.fileBytes, column.field, index);
}

FieldCell cellOf(const UpsData& data, const FieldColumn& column, std::size_t index) {
    // The sort number comes from the stored bytes, not from the shown text, so replacing control
    // characters or hiding a link does not alter it.
    FieldCell cell{printableText(shownText(data, column, index)),
                   fieldSortNumber(data.fileBytes, column.field, index), std::nullopt};
    cell.facts = cellFacts(data.fileBytes, column, index);
    return cell;
}

void markChanges(std::vector<FieldTableRow>& rows, FieldColumns columns,
                 const std::vector<FieldChange>& changes) {
    for (const FieldChange& change : changes) {
        const auto column = columns.columnOf(change.address.field);
        // A change to a field this table does not show is skipped, as is one past the last row. If
        // two changes name the same field and index, the later one stays in the cell.
        if (!column || change.address.index >= rows.size()) {
            continue;
        }
        rows[change.address.index].cells[*column].change =
            ValueChange{fieldValueText(change.address.field, change.oldValue),
                        fieldValueText(change.address.field, change.newValue), change.oldValue,
                        change.newValue};
    }
}

void markMixed(std::vector<FieldTableRow>& rows, const UpsData& data, FieldColumns columns) {
    struct Summary {
        LinkKind kind;
        const LinkTally* tally;
        FieldId field;
    };
    const Summary summaries[] = {{LinkKind::Style, &data.statistics.styles, FieldId::StyleLink},
                                 {LinkKind::Midi, &data.statistics.midis, FieldId::MidiLink}};
    for (const Summary& summary : summaries) {
        // Below "Mixed ID's" there is nothing to point at, so the search through the records is
        // skipped for that kind.
        if (summary.tally->summaryCode != link::kMixed) {
            continue;
        }
        const auto column = columns.columnOf(summary.field);
        for (std::size_t record : recordsOffMostCommonLink(data.table, summary.kind)) {
            FieldTableRow& row = rows.at(record);
            // The row is marked even when the table has no column for this link. The flag does not
            // tell style from midi; the cell's own flag does.
            row.makesMixed = true;
            if (column) {
                row.cells[*column].makesMixed = true;
            }
        }
    }
}

} // namespace

std::vector<FieldTableRow> fieldRows(const UpsData& data, FieldColumns columns,
                                     const std::vector<FieldChange>& changes) {
    // This has to come before the cells are made: reading a link byte with at() from an empty
    // vector would throw.
    if (data.fileBytes.empty()) {
        return {};
    }
    // place() looks at the first column alone, so the list needs at least one column and all its
    // fields must be of one place.
    const FieldPlace place = columns.place();
    std::vector<FieldTableRow> rows(placeCount(place));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].cells.reserve(columns.size());
        for (const FieldColumn& column : columns) {
            rows[index].cells.push_back(cellOf(data, column, index));
        }
    }
    markChanges(rows, columns, changes);
    // The mixed marks are record numbers; in a table of Disk Link Style entries they would land on
    // unrelated rows.
    if (place == FieldPlace::Record) {
        markMixed(rows, data, columns);
    }
    return rows;
}

} // namespace relinkor
