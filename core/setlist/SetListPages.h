#pragma once
// How a set list falls onto pages, in lines of one height: a section stays
// on one page where it fits; a bank that does not fit on a page is split
// between its fourth and fifth row of memories (A48 | A51), each half on a
// page of its own; what still does not fit runs on to the next page.

#include "core/setlist/SetList.h"

#include <cstddef>
#include <vector>

namespace relinkor {

/// Rows [firstRow, endRow) of section `section`, with its heading above them.
struct SetListPiece {
    std::size_t section = 0;
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
};

using SetListPage = std::vector<SetListPiece>;

/// The space of a page, in lines: `linesPerPage` for sections, of which
/// each piece's heading (its bank's name and the column titles) takes
/// `headingLines` and each memory one.
struct SetListPageSpace {
    std::size_t linesPerPage = 0;
    std::size_t headingLines = 0;
};

/// The pages of `list`, at least one (an empty list gets an empty page).
/// Throws std::invalid_argument when a page cannot hold a heading and one row.
std::vector<SetListPage> paginateSetList(const SetList& list, const SetListPageSpace& space);

} // namespace relinkor
