/*
 * Turns a count into the word a sentence uses: 0 gives "no", 3 gives "three", and 13, the first
 * past the array, gives "13".
 */
#include "core/view/CountWord.h"

#include <array>

namespace relinkor {

std::string countWord(std::size_t count) {
    static const std::array<const char*, 13> words{"no",   "one",    "two",   "three", "four",
                                                   "five", "six",    "seven", "eight", "nine",
                                                   "ten",  "eleven", "twelve"};
    return count < words.size() ? words[count] : std::to_string(count);
}

} // namespace relinkor
