#include "ui/memories/MemoryCells.h"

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
    shown.sortKey = cell.sortNumber ? QVariant(*cell.sortNumber) : QVariant(shown.stored);
    shown.makesMixed = cell.makesMixed;
    if (cell.change) {
        shown.next = fromStd(cell.change->next);
    }
    return shown;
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
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const FieldKind kind = fieldRow(columns[c].field).kind;
        if (kind != FieldKind::Link && kind != FieldKind::EqualizerBand) {
            continue;
        }
        const auto cellText = kind == FieldKind::Link ? linkCellText : equalizerCellText;
        for (std::size_t r = 0; r < rows.size() && c < rows[r].cells.size(); ++r) {
            const FieldCell& cell = rows[r].cells[c];
            ShownCell& cellShown = shown[r].cells[c];
            cellShown.stored = cellText(cell.text);
            if (!cell.sortNumber) {
                cellShown.sortKey = cellShown.stored;
            }
            if (cell.change) {
                cellShown.next = cellText(cell.change->next);
            }
        }
    }
    return shown;
}

} // namespace relinkor::ui
