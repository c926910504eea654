/*
 * Serves a Qt table with one row per memory, joining gigs to their memories by content id, so gigs
 * with the same content share one stored list. Setting the rows or the filter stores the input and
 * rebuilds a list of gig and memory positions inside a model reset. The view's later calls find a
 * row through that list, and cell text is made only when asked for. Filtering lines up its results
 * by position alone, so the two walks over gigs and memories must visit them in the same order and
 * skip the same gigs.
 */
#include "ui/library/MemoryRowsModel.h"

#include "core/view/GroupLabels.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <algorithm>
#include <array>

namespace relinkor::ui {
namespace {

// The order here is the order of the columns on screen. ColumnCount must stay last, since
// columnCount and headerData use it as the number of columns.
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
    // Tempo leaves the switch and gets its title from the return at the end, which gives every
    // path a value.
    case Tempo:
    case ColumnCount:
        break;
    }
    return fieldTitle(FieldId::Tempo);
}

/// A midi link as the Performance Memories window shows it: nothing for the
/// link 0 of a memory without a song, "ID3 (no song)" for another.
CellFacts midiLinkFacts(const library::MemoryRow& memory, const std::string& song) {
    // A name that is empty or starts with '?' counts as no song. The empty test must come first,
    // because front() on an empty string is undefined.
    const bool noSong = song.empty() || song.front() == '?';
    if (noSong && memory.midiLink == 0) {
        return CellFacts{};
    }
    // Link 0 with a named song gives {0, false} and is shown as a link; link 5 without a song
    // gives {5, true}.
    return CellFacts{memory.midiLink, noSong};
}

} // namespace

MemoryRowsModel::MemoryRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

// The gigs and the table are replaced together, because every row is found by looking up a gig's
// content id in the table. The filter last set stays in force for the new rows.
void MemoryRowsModel::setRows(std::vector<MemoryGig> gigs, library::MemoryTable memories) {
    beginResetModel();
    gigs_ = std::move(gigs);
    memories_ = std::move(memories);
    keepMatching();
    endResetModel();
}

void MemoryRowsModel::setFilter(const RowFilter& filter) {
    // The reset makes views drop their indexes, which would otherwise point at rows that
    // keepMatching has moved or removed.
    beginResetModel();
    filter_ = filter;
    keepMatching();
    endResetModel();
}

void MemoryRowsModel::keepMatching() {
    // Each term is met or not by every memory in one pass, its names and
    // gigs judged once for all the memories that share them; a memory is
    // kept when it meets every term (none, when negated).
    std::vector<char> kept;
    for (const library::QueryTerm& term : filter_.query.terms) {
        std::vector<char> met = meeting(term);
        // The first term sets the size, and starting from all ones lets that term alone decide so
        // far. Without terms the vector stays empty.
        if (kept.empty()) {
            kept.assign(met.size(), 1);
        }
        for (std::size_t place = 0; place < met.size(); ++place) {
            // A negated term turns the result round: a memory that meets it gives true != true, so
            // it is dropped.
            kept[place] = kept[place] && (met[place] != 0) != term.negated;
        }
    }
    kept_.clear();
    // The place counts on across gigs and is not restarted for each one. With gigs of 3 and 2
    // memories, index 1 of the second gig is place 4, just where meeting() pushed its result.
    std::size_t place = 0;
    for (std::uint32_t gig = 0; gig < gigs_.size(); ++gig) {
        const auto found = memories_.byContent.find(gigs_[gig].contentId);
        // A gig whose content has no entry uses up no place. meeting() skips it too; if only one
        // of them did, all later results would shift.
        if (found == memories_.byContent.end()) {
            continue;
        }
        for (std::uint32_t index = 0; index < found->second.size(); ++index, ++place) {
            // An empty vector means that no term judged anything, so every memory is kept.
            if (kept.empty() || kept[place] != 0) {
                kept_.push_back({gig, index});
            }
        }
    }
}

// Works on three levels: names once for the whole table, gig fields once for each gig, and the
// rest for each memory. Negation is left to keepMatching.
std::vector<char> MemoryRowsModel::meeting(const library::QueryTerm& term) const {
    using library::QueryField;
    // One matching part is enough, anywhere in the key. The comparison is exact, so key and part
    // must already be folded alike.
    const auto holds = [&term](const std::string& key) {
        return std::any_of(term.texts.begin(), term.texts.end(), [&](const std::string& part) {
            return key.find(part) != std::string::npos;
        });
    };
    const auto hasLink = [&term](LinkCode code) {
        return std::find(term.links.begin(), term.links.end(), code) != term.links.end();
    };
    // Filled only for the fields listed here and left empty for the others. A new field that reads
    // it below must join this condition, or it would index an empty vector.
    std::vector<char> nameHolds;
    if (term.field == QueryField::AnyName || term.field == QueryField::Perf ||
        term.field == QueryField::Style || term.field == QueryField::Song ||
        term.field == QueryField::Dls) {
        nameHolds.resize(memories_.names.size());
        for (std::size_t name = 0; name < nameHolds.size(); ++name) {
            nameHolds[name] = holds(memories_.names[name].key) ? 1 : 0;
        }
    }
    std::vector<char> met;
    for (const MemoryGig& gig : gigs_) {
        const auto found = memories_.byContent.find(gig.contentId);
        if (found == memories_.byContent.end()) {
            continue;
        }
        bool gigMeets = false;
        switch (term.field) {
        case QueryField::Dls: {
            // Content without an entry here meets no such term. The answer holds for the gig's
            // memories as a whole.
            const auto dls = memories_.dlsByContent.find(gig.contentId);
            gigMeets = dls != memories_.dlsByContent.end() &&
                       std::any_of(dls->second.begin(), dls->second.end(),
                                   [&](std::uint32_t name) { return nameHolds[name] != 0; });
            break;
        }
        case QueryField::Gig:
            gigMeets =
                std::any_of(term.texts.begin(), term.texts.end(), [&](const std::string& glob) {
                    return library::gigMatchesGlob(glob, gig.queryPath);
                });
            break;
        case QueryField::Volume:
            gigMeets = std::any_of(gig.volumeTexts.begin(), gig.volumeTexts.end(),
                                   [&](const std::string& text) { return holds(text); });
            break;
        case QueryField::State:
            // The state must equal a text in full, unlike the volume texts above: "off" does not
            // find "offline".
            gigMeets =
                std::find(term.texts.begin(), term.texts.end(), gig.state) != term.texts.end();
            break;
        default:
            break;
        }
        for (const library::MemoryRow& memory : found->second) {
            // The gig's answer is the starting value; the cases for a memory's own fields replace
            // it, and the gig fields fall to the default and keep it.
            bool meets = gigMeets;
            switch (term.field) {
            case QueryField::AnyName:
                meets = nameHolds[memory.perf] || nameHolds[memory.style] || nameHolds[memory.song];
                break;
            case QueryField::Perf:
                meets = nameHolds[memory.perf] != 0;
                break;
            case QueryField::Style:
                meets = nameHolds[memory.style] != 0;
                break;
            case QueryField::Song:
                meets = nameHolds[memory.song] != 0;
                break;
            case QueryField::StyleLink:
                meets = hasLink(memory.styleLink);
                break;
            case QueryField::MidiLink:
                meets = hasLink(memory.midiLink);
                break;
            case QueryField::Tempo:
                meets = std::any_of(
                    term.tempos.begin(), term.tempos.end(), [&](const library::TempoRange& range) {
                        // Both ends belong to the range, so 100 to 120 takes in 100 and 120.
                        return memory.tempo >= range.low && memory.tempo <= range.high;
                    });
                break;
            default:
                break;
            }
            // Exactly one result is pushed for each memory, met or not, to keep the places in
            // step.
            met.push_back(meets ? 1 : 0);
        }
    }
    return met;
}

// The pointer leads into memories_ and holds only until the next setRows. The index is not checked
// here, as it comes from keepMatching's walk.
const library::MemoryRow* MemoryRowsModel::memoryAt(const ShownMemory& shown) const {
    const auto found = memories_.byContent.find(gigs_[shown.gig].contentId);
    return found == memories_.byContent.end() ? nullptr : &found->second[shown.index];
}

const MemoryGig& MemoryRowsModel::gigOf(int row) const {
    // at() throws std::out_of_range for a row that is not shown; -1 becomes a huge unsigned number
    // and throws as well.
    return gigs_[kept_.at(static_cast<std::size_t>(row)).gig];
}

int MemoryRowsModel::memoryOf(int row) const {
    const ShownMemory& shown = kept_.at(static_cast<std::size_t>(row));
    const library::MemoryRow* memory = memoryAt(shown);
    // This is the number stored in the memory, not its position in the content's list.
    return memory == nullptr ? 0 : memory->index;
}

int MemoryRowsModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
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
    // A memory stores places in the shared names table, not the names themselves.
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
        // An empty QVariant tells the view that there is no tool tip, rather than one with empty
        // text.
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
    // The base class answers the rest, such as the row numbers of a vertical header.
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace relinkor::ui
