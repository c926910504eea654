/*
 * Turns the core's table rows into the rows the window draws: each cell gets its stored text, a
 * sort key and, when the preview changes it, the new text. The one-argument shownRows copies the
 * core's wording. The two-argument one starts from that result and rewrites the link and equalizer
 * cells from their bytes, so that their words follow the user's language.
 */
#include "ui/memories/MemoryCells.h"

#include "core/format/Equalizer.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

namespace relinkor::ui {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

ShownCell shownCell(const FieldCell& cell) {
    ShownCell shown;
    shown.stored = fromStd(cell.text);
    // A number sorts by value, so 2 comes before 10; as text, "10" would come before "2".
    shown.sortKey = cell.sortNumber ? QVariant(*cell.sortNumber) : QVariant(shown.stored);
    shown.makesMixed = cell.makesMixed;
    if (cell.change) {
        shown.next = fromStd(cell.change->next);
    }
    return shown;
}

/// Whether the window writes `field`'s cells from their byte.
bool hasByteFacts(FieldId field) {
    const FieldKind kind = fieldRow(field).kind;
    return kind == FieldKind::Link || kind == FieldKind::EqualizerBand;
}

/// A link or equalizer cell in the user's language, from its byte.
QString factText(FieldId field, const CellFacts& facts) {
    if (const auto band = bandOfField(field)) {
        // Without a byte an equalizer cell stays empty.
        return facts.byte ? equalizerValueText(*band, *facts.byte) : QString();
    }
    return linkCellText(facts);
}

} // namespace

QString ShownCell::shown() const {
    return next ? changeText(stored, *next) : stored;
}

QString changeText(const QString& present, const QString& next) {
    return present + QStringLiteral(" \u2192 ") + next;
}

std::vector<ShownRow> shownRows(const std::vector<FieldTableRow>& rows) {
    std::vector<ShownRow> shown(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        shown[r].makesMixed = rows[r].makesMixed;
        shown[r].cells.reserve(rows[r].cells.size());
        for (const FieldCell& cell : rows[r].cells) {
            shown[r].cells.push_back(shownCell(cell));
        }
    }
    return shown;
}

std::vector<ShownRow> shownRows(const std::vector<FieldTableRow>& rows, FieldColumns columns) {
    std::vector<ShownRow> shown = shownRows(rows);
    // Column c describes cell c of each row, so `columns` must keep the order of the cells. A row
    // with fewer cells is passed over where it ends.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const FieldId field = columns[c].field;
        if (!hasByteFacts(field)) {
            continue;
        }
        for (std::size_t r = 0; r < rows.size() && c < rows[r].cells.size(); ++r) {
            const FieldCell& cell = rows[r].cells[c];
            ShownCell& cellShown = shown[r].cells[c];
            cellShown.stored = factText(field, cell.facts);
            // The first pass took the core's text as the key. It is replaced here so that the
            // column sorts by the words on screen; a numeric key stays.
            if (!cell.sortNumber) {
                cellShown.sortKey = cellShown.stored;
            }
            if (cell.change) {
                cellShown.next = factText(field, CellFacts{cell.change->nextByte, false});
            }
        }
    }
    return shown;
}

} // namespace relinkor::ui
