#pragma once
// The meaning of the Library window's filter box, in one place: the text
// typed, folded as the Memories filter folds it, stands somewhere in one of
// a row's texts (folded alike). The library's query language takes this
// function's place.

#include <initializer_list>
#include <string>
#include <string_view>

namespace relinkor::ui {

/// What the filter box holds, folded once.
struct RowFilter {
    std::string folded;
    explicit RowFilter(std::string_view typed = {});
    bool empty() const { return folded.empty(); }
};

/// Whether the row whose texts, folded by foldedForSearch, are `texts` is
/// kept by `filter`. An empty filter keeps every row.
bool rowMatches(const RowFilter& filter, std::initializer_list<std::string_view> texts);

} // namespace relinkor::ui
