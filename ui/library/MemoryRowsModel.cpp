#include "ui/library/MemoryRowsModel.h"

#include "core/view/GroupLabels.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <array>

namespace relinkor::ui {
namespace {

enum Column { Gig, Memory, Performance, Style, StyleLink, Song, MidiLink, Tempo, ColumnCount };

QString title(int column) {
    // The fields' own titles, as the Performance Memories window shows them;
    // the gig and its song are this window's words.
    switch (static_cast<Column>(column)) {
    case Gig:
        return QCoreApplication::translate("relinkor::ui::LibraryWindow", "Gig");
    case Memory:
        return fieldTitle(FieldId::Memory);
    case Performance:
        return fieldTitle(FieldId::Performance);
    case Style:
        return fieldTitle(FieldId::Style);
    case StyleLink:
        return fieldTitle(FieldId::StyleLink);
    case Song:
        return QCoreApplication::translate("relinkor::ui::LibraryWindow", "Song");
    case MidiLink:
        return fieldTitle(FieldId::MidiLink);
    case Tempo:
    case ColumnCount:
        break;
    }
    return fieldTitle(FieldId::Tempo);
}

/// A midi link as the Performance Memories window shows it: nothing for the
/// link 0 of a memory without a song, "ID3 (no song)" for another.
CellFacts midiLinkFacts(const library::MemoryRow& memory, const std::string& song) {
    const bool noSong = song.empty() || song.front() == '?';
    if (noSong && memory.midiLink == 0) {
        return CellFacts{};
    }
    return CellFacts{memory.midiLink, noSong};
}

} // namespace

MemoryRowsModel::MemoryRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void MemoryRowsModel::setRows(std::vector<MemoryGig> gigs, library::MemoryTable memories) {
    beginResetModel();
    gigs_ = std::move(gigs);
    memories_ = std::move(memories);
    keepMatching();
    endResetModel();
}

void MemoryRowsModel::setFilter(const RowFilter& filter) {
    beginResetModel();
    filter_ = filter;
    keepMatching();
    endResetModel();
}

void MemoryRowsModel::keepMatching() {
    // rowMatches over a memory's texts (its gig's path and its three names)
    // is the same as over each text alone: each name is matched once for
    // all the memories that hold it.
    std::vector<char> nameKept(memories_.names.size());
    for (std::size_t name = 0; name < nameKept.size(); ++name) {
        nameKept[name] = rowMatches(filter_, {memories_.names[name].key}) ? 1 : 0;
    }
    kept_.clear();
    for (std::uint32_t gig = 0; gig < gigs_.size(); ++gig) {
        const auto found = memories_.byContent.find(gigs_[gig].contentId);
        if (found == memories_.byContent.end()) {
            continue;
        }
        const bool pathKept = rowMatches(filter_, {gigs_[gig].folded});
        const auto& rows = found->second;
        for (std::uint32_t index = 0; index < rows.size(); ++index) {
            const library::MemoryRow& memory = rows[index];
            if (pathKept || nameKept[memory.perf] || nameKept[memory.style] ||
                nameKept[memory.song]) {
                kept_.push_back({gig, index});
            }
        }
    }
}

const library::MemoryRow* MemoryRowsModel::memoryAt(const ShownMemory& shown) const {
    const auto found = memories_.byContent.find(gigs_[shown.gig].contentId);
    return found == memories_.byContent.end() ? nullptr : &found->second[shown.index];
}

const MemoryGig& MemoryRowsModel::gigOf(int row) const {
    return gigs_[kept_.at(static_cast<std::size_t>(row)).gig];
}

int MemoryRowsModel::memoryOf(int row) const {
    const ShownMemory& shown = kept_.at(static_cast<std::size_t>(row));
    const library::MemoryRow* memory = memoryAt(shown);
    return memory == nullptr ? 0 : memory->index;
}

int MemoryRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kept_.size());
}

int MemoryRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString MemoryRowsModel::cellText(const ShownMemory& shown, int column) const {
    const library::MemoryRow* memory = memoryAt(shown);
    if (memory == nullptr) {
        return {};
    }
    const auto name = [this](std::uint32_t place) {
        return QString::fromStdString(memories_.names[place].text);
    };
    switch (column) {
    case Gig:
        return gigs_[shown.gig].path;
    case Memory:
        return QString::fromStdString(groupLabels()[memory->index]);
    case Performance:
        return name(memory->perf);
    case Style:
        return name(memory->style);
    case StyleLink:
        return linkCellText(CellFacts{memory->styleLink, false});
    case Song:
        return name(memory->song);
    case MidiLink:
        return linkCellText(midiLinkFacts(*memory, memories_.names[memory->song].text));
    case Tempo:
        return QString::number(memory->tempo);
    default:
        return {};
    }
}

QVariant MemoryRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ShownMemory& shown = kept_[static_cast<std::size_t>(index.row())];
    const MemoryGig& gig = gigs_[shown.gig];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(shown, index.column());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return gig.toolTip.isEmpty() ? QVariant() : QVariant(gig.toolTip);
    case Qt::ForegroundRole:
        if (gig.offline) {
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    default:
        return {};
    }
}

QVariant MemoryRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < ColumnCount) {
        return title(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace relinkor::ui
