/*
 * Chooses the English text of a count: 1 takes `one` unchanged, 0 takes `many`.
 */
#include "core/text/Counted.h"

#include "core/text/FilledIn.h"

namespace relinkor {

std::string countedEnglish(const Counted& counted, std::size_t count) {
    if (count == 1) {
        return counted.one;
    }
    return countFilledIn(counted.many, count);
}

} // namespace relinkor
