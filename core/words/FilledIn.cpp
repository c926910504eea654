/*
 * Copies a pattern to the result in one pass from left to right, putting a value in for each %1 to
 * %9. Inserted text is not scanned again, so a "%2" inside a value stays as it is.
 */
#include "core/words/FilledIn.h"

#include <cstddef>

namespace relinkor {

std::string filledIn(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        const bool place = letter == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
                           pattern[at + 1] <= '9';
        if (!place) {
            text += letter;
            continue;
        }
        const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
        // A place without a value becomes nothing: "%3" with two values vanishes.
        if (index < values.size()) {
            text += values[index];
        }
        ++at;
    }
    return text;
}

} // namespace relinkor
