/*
 * Puts a count before its noun; only 1 takes the singular, so 0 gives "0 memories".
 */
#include "core/view/CountedText.h"

namespace relinkor {

std::string countedText(std::size_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? singular : plural);
}

} // namespace relinkor
