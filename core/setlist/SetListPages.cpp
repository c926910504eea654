#include "core/setlist/SetListPages.h"

#include "core/format/UpsLayout.h"

#include <algorithm>
#include <stdexcept>

namespace relinkor {

namespace {

/// Where a bank is split when it does not fit on a page: after the memories
/// A11 to A48, before A51.
constexpr std::size_t kHalfBank = layout::kRecordCount / 6;

/// The parts a section is cut into before it runs onto pages: a bank in two
/// halves, any other list whole.
std::vector<SetListPiece> partsOf(const SetList& list, std::size_t section) {
    const SetListSection& rows = list.sections[section];
    if (!rows.isBank()) {
        return {{section, 0, rows.rows.size()}};
    }
    const auto secondHalf =
        std::find_if(rows.rows.begin(), rows.rows.end(), [](const SetListRow& row) {
            return row.record % (2 * kHalfBank) >= kHalfBank;
        });
    const std::size_t split = static_cast<std::size_t>(secondHalf - rows.rows.begin());
    std::vector<SetListPiece> parts;
    for (const SetListPiece& part :
         {SetListPiece{section, 0, split}, SetListPiece{section, split, rows.rows.size()}}) {
        if (part.endRow > part.firstRow) {
            parts.push_back(part);
        }
    }
    return parts;
}

class PageFiller {
public:
    explicit PageFiller(const SetListPageSpace& space) : space_(space) { pages_.emplace_back(); }

    /// Places `piece` on the page in hand when it fits there, else on a new
    /// page, running on over as many pages as it needs.
    void place(SetListPiece piece) {
        while (piece.firstRow < piece.endRow) {
            if (linesLeft() < space_.headingLines + 1 ||
                (linesLeft() < linesFor(piece) && !pages_.back().empty())) {
                newPage();
            }
            const std::size_t fit = linesLeft() - space_.headingLines;
            const std::size_t end = std::min(piece.endRow, piece.firstRow + fit);
            pages_.back().push_back({piece.section, piece.firstRow, end});
            used_ += space_.headingLines + (end - piece.firstRow);
            piece.firstRow = end;
        }
    }

    /// The next piece begins on a new page.
    void newPage() {
        if (!pages_.back().empty()) {
            pages_.emplace_back();
            used_ = 0;
        }
    }

    std::vector<SetListPage> pages() && { return std::move(pages_); }

private:
    std::size_t linesLeft() const { return space_.linesPerPage - used_; }
    std::size_t linesFor(const SetListPiece& piece) const {
        return space_.headingLines + (piece.endRow - piece.firstRow);
    }

    SetListPageSpace space_;
    std::vector<SetListPage> pages_;
    std::size_t used_ = 0;
};

} // namespace

std::vector<SetListPage> paginateSetList(const SetList& list, const SetListPageSpace& space) {
    if (space.linesPerPage < space.headingLines + 1) {
        throw std::invalid_argument("A page of " + std::to_string(space.linesPerPage) +
                                    " lines cannot hold a set list's heading and a memory.");
    }
    PageFiller filler(space);
    for (std::size_t section = 0; section < list.sections.size(); ++section) {
        const SetListSection& rows = list.sections[section];
        const bool fitsOnAPage = space.headingLines + rows.rows.size() <= space.linesPerPage;
        if (fitsOnAPage) {
            filler.place({section, 0, rows.rows.size()});
            continue;
        }
        // Too long for a page: each part on pages of its own.
        for (const SetListPiece& part : partsOf(list, section)) {
            filler.newPage();
            filler.place(part);
        }
    }
    return std::move(filler).pages();
}

} // namespace relinkor
