#include "ui/library/RowFilter.h"

#include "core/text/TextMatch.h"

namespace relinkor::ui {

RowFilter::RowFilter(std::string_view typed) : folded(foldedForSearch(typed)) {}

bool rowMatches(const RowFilter& filter, std::initializer_list<std::string_view> texts) {
    if (filter.empty()) {
        return true;
    }
    for (const std::string_view text : texts) {
        if (text.find(filter.folded) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace relinkor::ui
