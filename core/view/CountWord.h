#pragma once
// A small count in words, for the sentences that say how many columns or
// fields there are.

#include <cstddef>
#include <string>

namespace relinkor {

/// "one" ... "twelve"; a larger count in digits.
std::string countWord(std::size_t count);

} // namespace relinkor
