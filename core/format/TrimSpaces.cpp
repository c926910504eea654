/*
 * Narrows a view to its first and last non-space characters without copying; all spaces give an
 * empty view.
 */
#include "core/format/TrimSpaces.h"

namespace relinkor {

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace relinkor
