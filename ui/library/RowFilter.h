#pragma once
// The meaning of the Library window's filter box, in one place: the query
// language of `library find` (core/library/Query.h), parsed once for each
// text typed. On the Memories tab a query means what it means to `library
// find` (MemoryRowsModel); on the other tabs, whose rows are no memories,
// its bare words stand somewhere in one of a row's texts (folded as the
// Memories filter folds them), a leading '-' keeping the rows that hold
// none of them, and its fields narrow nothing.

#include "core/library/Query.h"

#include <initializer_list>
#include <string_view>

namespace relinkor::ui {

/// What the filter box holds, parsed once.
struct RowFilter {
    library::Query query;
    /// An empty filter; a filter of `typed`, which throws library::QueryError
    /// for a mistake in it.
    RowFilter() = default;
    explicit RowFilter(std::string_view typed);
    bool empty() const { return query.terms.empty(); }
};

/// Whether the row whose texts, folded by foldedForSearch, are `texts` is
/// kept by `filter`. An empty filter keeps every row.
bool rowMatches(const RowFilter& filter, std::initializer_list<std::string_view> texts);

} // namespace relinkor::ui
