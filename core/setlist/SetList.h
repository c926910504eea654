#pragma once
// A set list: the memories of a UPS file as a document for a music stand,
// apart from any page format. A title line, then one section per bank (A, B,
// C) while the rows are in memory order, or one list in any other order. The
// printed page and the HTML page are both drawn from it.

#include "core/format/FieldWords.h"
#include "core/format/UpsData.h"
#include "core/view/CellFacts.h"
#include "core/view/FieldColumns.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor {

/// The columns of a set list, in their order.
enum class SetListColumn : std::size_t {
    Memory,
    Performance,
    Style,
    Tempo,
    Song,
    StyleLink, // in small type
    MidiLink,  // in small type
};

/// The fields of the columns, by SetListColumn: "Memory", "Performance",
/// "Style", "Tempo", "Song", "Style link", "Midi link". A memory without a
/// song has an empty song cell, and its midi link as the Performance
/// Memories window shows it.
inline constexpr std::array kSetListColumns{
    FieldColumn{FieldId::Memory},
    FieldColumn{FieldId::Performance},
    FieldColumn{FieldId::Style},
    FieldColumn{FieldId::Tempo},
    FieldColumn{FieldId::MidiSong, fieldWordOf(FieldWord::SongTitle), FieldShown::OnSetList},
    FieldColumn{FieldId::StyleLink},
    FieldColumn{FieldId::MidiLink, {}, FieldShown::OnSetList},
};

inline constexpr std::size_t kSetListColumnCount = kSetListColumns.size();
static_assert(kSetListColumnCount == static_cast<std::size_t>(SetListColumn::MidiLink) + 1,
              "every column has a field");

std::string setListColumnTitle(SetListColumn column);

/// True for the columns set in small type: the two links.
bool setListColumnIsSmall(SetListColumn column);

struct SetListRow {
    std::size_t record = 0; // the record index 0 to 191
    /// By SetListColumn: the texts the Performance Memories window shows
    /// (names trimmed, control characters as U+FFFD).
    std::array<std::string, kSetListColumnCount> cells;
    /// By SetListColumn: the link bytes of the link cells.
    std::array<CellFacts, kSetListColumnCount> facts{};

    const std::string& cell(SetListColumn column) const {
        return cells[static_cast<std::size_t>(column)];
    }
};

struct SetListSection {
    /// The bank (0 for A, 1 for B, 2 for C); none for the one list of rows
    /// that are not in memory order.
    std::optional<std::size_t> bank;
    std::vector<SetListRow> rows;
    /// "Bank A", "Bank B", "Bank C" as a renderer writes the bank; empty
    /// where there is none.
    std::string heading = {};

    bool isBank() const { return bank.has_value(); }
};

struct SetList {
    /// "gig.ups — printed 2026-12-31", followed by the choice of rows when
    /// not all are listed: " (filtered: 'ballad', 14 of 192 memories)", as a
    /// renderer writes it (core/words/SetListText, ui/translation/SetListTexts).
    std::string title;
    std::vector<SetListSection> sections;

    std::size_t rowCount() const;
};

/// Which memories a set list holds, and in which order.
struct SetListChoice {
    enum class Scope {
        All,      // the 192 memories, in the order of `records` or, without, in memory order
        Filtered, // the rows a filter keeps, in the order shown
        Selected  // the selected rows, in the order shown
    };
    Scope scope = Scope::All;
    /// The filter's text, for Filtered ("" when only onlyMakesMixed filters).
    std::string filterText;
    /// Record indexes 0 to 191 in the order they are listed.
    std::vector<std::size_t> records;
    /// For Filtered: the filter keeps only the memories that make a summary mixed.
    bool onlyMakesMixed = false;
};

/// The memories `choice` lists of `data`, in their sections, without their
/// words: no title and no headings yet. Every chosen memory gets its row, one
/// without names as well. Throws std::out_of_range for a record index beyond
/// 191 (or any, when nothing is loaded).
SetList setListOf(const UpsData& data, const SetListChoice& choice = {});

} // namespace relinkor
