/*
 * Picks the singular for exactly 1, else puts the number at each %n.
 */
#include "core/words/Counted.h"

namespace relinkor {

std::string countedEnglish(const Counted& counted, std::size_t count) {
    if (count == 1) {
        return counted.one;
    }
    std::string text = counted.many;
    const std::string number = std::to_string(count);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        // Resumes the search behind the digits just put in.
        at += number.size();
    }
    return text;
}

} // namespace relinkor
