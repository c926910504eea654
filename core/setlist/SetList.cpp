/*
 * Turns a choice of memories into rows grouped in sections. setListOf settles the record order,
 * has the table's rows made once for the whole file, then copies out the chosen ones and opens a
 * new section whenever the bank changes. Title and headings stay empty for a renderer to fill in.
 */
#include "core/setlist/SetList.h"

#include "core/format/UpsLayout.h"
#include "core/view/FieldRows.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace relinkor {

namespace {

// 192 / 3 = 64 memories: records 0 to 63 are bank 0, 64 to 127 bank 1, 128 to 191 bank 2.
constexpr std::size_t kBankSize = layout::kRecordCount / 3;

/// The row of `record` from the table's rows.
SetListRow rowOf(const std::vector<FieldTableRow>& rows, std::size_t record) {
    if (record >= rows.size()) {
        throw std::out_of_range("A set list names memory " + std::to_string(record + 1) +
                                ", but the file loaded holds " + std::to_string(rows.size()) + ".");
    }
    SetListRow row;
    row.record = record;
    for (std::size_t c = 0; c < kSetListColumnCount; ++c) {
        row.cells[c] = rows[record].cells[c].text;
        row.facts[c] = rows[record].cells[c].facts;
    }
    return row;
}

std::vector<std::size_t> chosenRecords(const SetListChoice& choice) {
    // Only All without records means every memory. A filter that keeps nothing has no records
    // either and must give an empty list.
    if (choice.scope != SetListChoice::Scope::All || !choice.records.empty()) {
        return choice.records;
    }
    std::vector<std::size_t> all(layout::kRecordCount);
    std::iota(all.begin(), all.end(), std::size_t{0});
    return all;
}

} // namespace

std::string setListColumnTitle(SetListColumn column) {
    return std::string(kSetListColumns.at(static_cast<std::size_t>(column)).title());
}

bool setListColumnIsSmall(SetListColumn column) {
    return column == SetListColumn::StyleLink || column == SetListColumn::MidiLink;
}

std::size_t SetList::rowCount() const {
    std::size_t count = 0;
    for (const auto& section : sections) {
        count += section.rows.size();
    }
    return count;
}

SetList setListOf(const UpsData& data, const SetListChoice& choice) {
    SetList list;
    const std::vector<std::size_t> records = chosenRecords(choice);
    const std::vector<FieldTableRow> rows = fieldRows(data, kSetListColumns);
    // Banks only while the rows are in memory order: in any other order a
    // bank heading would cut the order the user chose.
    const bool inMemoryOrder = std::is_sorted(records.begin(), records.end());
    for (const std::size_t record : records) {
        SetListRow row = rowOf(rows, record);
        const std::optional<std::size_t> bank =
            inMemoryOrder ? std::optional<std::size_t>(record / kBankSize) : std::nullopt;
        // Sorted records never return to an earlier bank, so 5, 63, 64 give one section for bank 0
        // and one for bank 1, while 64, 5 share a single section without a bank.
        if (list.sections.empty() || list.sections.back().bank != bank) {
            list.sections.push_back({bank, {}});
        }
        list.sections.back().rows.push_back(std::move(row));
    }
    return list;
}

} // namespace relinkor
