#include "core/setlist/SetList.h"

#include "core/format/UpsLayout.h"
#include "core/view/FieldRows.h"
#include "core/view/PrintableText.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace relinkor {

namespace {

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
    if (choice.scope != SetListChoice::Scope::All || !choice.records.empty()) {
        return choice.records;
    }
    std::vector<std::size_t> all(layout::kRecordCount);
    std::iota(all.begin(), all.end(), std::size_t{0});
    return all;
}

std::string bankHeading(std::size_t record) {
    return std::string("Bank ") + static_cast<char>('A' + record / kBankSize);
}

std::string memoriesText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " memory" : " memories");
}

/// What a filter keeps: "'ballad'", "only those that make it mixed", or both.
std::string filterDescription(const SetListChoice& choice) {
    std::string text;
    if (!choice.filterText.empty() || !choice.onlyMakesMixed) {
        text = "'" + printableText(choice.filterText) + "'";
    }
    if (choice.onlyMakesMixed) {
        text += (text.empty() ? "" : ", ") + std::string("only those that make it mixed");
    }
    return text;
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

std::string setListScopeText(const SetListChoice& choice) {
    switch (choice.scope) {
    case SetListChoice::Scope::All:
        return {};
    case SetListChoice::Scope::Filtered:
        return "(filtered: " + filterDescription(choice) + ", " +
               std::to_string(choice.records.size()) + " of " + memoriesText(layout::kRecordCount) +
               ")";
    case SetListChoice::Scope::Selected:
        break;
    }
    const std::size_t count = choice.records.size();
    return "(" + std::to_string(count) + (count == 1 ? " selected memory)" : " selected memories)");
}

SetList buildSetList(const UpsData& data, std::string_view fileName, std::string_view printedDate,
                     const SetListChoice& choice) {
    SetList list;
    list.title = printableText(fileName) + " \u2014 printed " + std::string(printedDate);
    if (const std::string scope = setListScopeText(choice); !scope.empty()) {
        list.title += " " + scope;
    }
    const std::vector<std::size_t> records = chosenRecords(choice);
    const std::vector<FieldTableRow> rows = fieldRows(data, kSetListColumns);
    // Banks only while the rows are in memory order: in any other order a
    // bank heading would cut the order the user chose.
    const bool inMemoryOrder = std::is_sorted(records.begin(), records.end());
    for (const std::size_t record : records) {
        SetListRow row = rowOf(rows, record);
        const std::string heading = inMemoryOrder ? bankHeading(record) : std::string();
        if (list.sections.empty() || list.sections.back().heading != heading) {
            list.sections.push_back({heading, {}});
        }
        list.sections.back().rows.push_back(std::move(row));
    }
    return list;
}

} // namespace relinkor
