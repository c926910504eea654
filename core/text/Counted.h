#pragma once
// A text of a count: its English text for one and for more. The English
// renderer chooses by the count; a translation gives the text of more in
// each plural form of its language (its %n the count).

#include <cstddef>
#include <string>

namespace relinkor {

struct Counted {
    const char* one; // the text for a count of 1, marked with RELINKOR_TR_NOOP
    const char*
        many; // the text for any other count, its %n the count, marked with RELINKOR_TR_N_NOOP
};

/// The English text of `counted` for `count`, its %n the count.
std::string countedEnglish(const Counted& counted, std::size_t count);

} // namespace relinkor
