#include "ui/memories/MemoryCells.h"

#include "core/format/LinkCode.h"
#include "core/view/MemoryColumns.h"
#include "core/view/MixedLinks.h"

#include <QStringList>

namespace relinkor::ui {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

/// The column of the Memories tab that shows an edited record field.
MemoryColumn columnOf(EditedField field) {
    switch (field) {
    case EditedField::LowFreq:
        return MemoryColumn::LowFreq;
    case EditedField::LowGain:
        return MemoryColumn::LowGain;
    case EditedField::HighFreq:
        return MemoryColumn::HighFreq;
    case EditedField::HighGain:
        return MemoryColumn::HighGain;
    case EditedField::MidiLink:
        return MemoryColumn::MidiLink;
    case EditedField::StyleLink:
    case EditedField::DiskLinkStyleLink:
        break;
    }
    return MemoryColumn::StyleLink;
}

/// Records, Tempo and the equalizer lists sort by number (an equalizer byte
/// by its list position, a byte without an entry after all entries); the
/// other columns by their text.
QVariant sortKeyOf(const PerformanceTable& table, std::size_t record, MemoryColumn column,
                   const QString& text) {
    switch (column) {
    case MemoryColumn::Memory:
        return static_cast<int>(record);
    case MemoryColumn::Tempo:
        return static_cast<int>(table.tempos[record]);
    default:
        break;
    }
    if (const auto band = equalizerBandOf(column)) {
        const std::uint8_t byte = table.equalizerBytes[record][bandIndex(*band)];
        const auto position = equalizerPositionOfByte(*band, byte);
        return position ? *position : 1000 + static_cast<int>(byte);
    }
    return text;
}

void mark(ShownCell& cell, const QString& present, const QString& next) {
    cell.text = changeText(present, next);
    cell.marked = true;
}

} // namespace

QString changeText(const QString& present, const QString& next) {
    return present + QStringLiteral(" \u2192 ") + next;
}

std::vector<ShownRow> memoryRows(const PerformanceTable& table,
                                 const std::vector<EditPreview>& previews,
                                 const LinkStatistics& statistics) {
    std::vector<ShownRow> rows(layout::kRecordCount);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r].cells.resize(kMemoryColumnCount);
        for (std::size_t c = 0; c < kMemoryColumnCount; ++c) {
            const auto column = static_cast<MemoryColumn>(c);
            ShownCell& cell = rows[r].cells[c];
            cell.text = fromStd(memoryCellText(table, r, column));
            cell.sortKey = sortKeyOf(table, r, column, cell.text);
        }
    }
    for (const EditPreview& preview : previews) {
        for (const FieldChange& change : preview.changes) {
            if (change.address.field == EditedField::DiskLinkStyleLink) {
                continue;
            }
            const MemoryColumn column = columnOf(change.address.field);
            ShownCell& cell = rows.at(change.address.index).cells[static_cast<std::size_t>(column)];
            mark(cell, fromStd(memoryByteText(column, change.oldValue)),
                 fromStd(memoryByteText(column, change.newValue)));
        }
    }
    const std::pair<LinkKind, const LinkTally*> kinds[] = {{LinkKind::Style, &statistics.styles},
                                                           {LinkKind::Midi, &statistics.midis}};
    for (const auto& [kind, tally] : kinds) {
        if (tally->summaryCode != link::kMixed) {
            continue;
        }
        for (std::size_t record : recordsOffMostCommonLink(table, kind)) {
            rows.at(record).makesMixed = true;
        }
    }
    return rows;
}

std::vector<ShownRow> diskLinkStyleRows(const PerformanceTable& table,
                                        const std::vector<EditPreview>& previews) {
    std::vector<ShownRow> rows(layout::kDiskLinkStyleCount);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k].cells.resize(kDiskLinkStyleColumnCount);
        for (std::size_t c = 0; c < kDiskLinkStyleColumnCount; ++c) {
            ShownCell& cell = rows[k].cells[c];
            cell.text =
                fromStd(diskLinkStyleCellText(table, k, static_cast<DiskLinkStyleColumn>(c)));
            cell.sortKey = static_cast<DiskLinkStyleColumn>(c) == DiskLinkStyleColumn::Number
                               ? QVariant(static_cast<int>(k))
                               : QVariant(cell.text);
        }
    }
    const auto link = static_cast<std::size_t>(DiskLinkStyleColumn::Link);
    for (const EditPreview& preview : previews) {
        for (const FieldChange& change : preview.changes) {
            if (change.address.field == EditedField::DiskLinkStyleLink) {
                mark(rows.at(change.address.index).cells[link],
                     fromStd(linkCodeText(change.oldValue)),
                     fromStd(linkCodeText(change.newValue)));
            }
        }
    }
    return rows;
}

QStringList memoryTitles() {
    QStringList titles;
    for (std::size_t c = 0; c < kMemoryColumnCount; ++c) {
        titles << fromStd(memoryColumnTitle(static_cast<MemoryColumn>(c)));
    }
    return titles;
}

QStringList diskLinkStyleTitles() {
    QStringList titles;
    for (std::size_t c = 0; c < kDiskLinkStyleColumnCount; ++c) {
        titles << fromStd(diskLinkStyleColumnTitle(static_cast<DiskLinkStyleColumn>(c)));
    }
    return titles;
}

} // namespace relinkor::ui
