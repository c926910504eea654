/*
 * Puts values into the marked places of a text, without searching the inserted values for further
 * marks.
 */
#include "core/text/FilledIn.h"

#include <cstddef>

namespace relinkor {

std::string filledIn(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        // A "%" at the end or before anything but 1 to 9 is plain text: "100%" and "%0" stay.
        const bool place = letter == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
                           pattern[at + 1] <= '9';
        if (!place) {
            text += letter;
            continue;
        }
        const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
        if (index < values.size()) {
            text += values[index];
        }
        // Skips the digit even when there is no value: "%1-%2" with only "a" gives "a-".
        ++at;
    }
    return text;
}

std::string countFilledIn(std::string_view pattern, std::size_t count) {
    std::string text(pattern);
    const std::string number = std::to_string(count);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        // Goes on behind the inserted number, whose length may differ from that of "%n".
        at += number.size();
    }
    return text;
}

} // namespace relinkor
