#pragma once
// Fills %1, %2, ... %9 of a text with its values, in one pass, so that a
// "%2" within a value (a file's name) stays as it is; and the %n of a
// count's text with its count.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor {

/// `pattern` with each %N replaced by values[N-1] (empty where there is none).
std::string filledIn(std::string_view pattern, const std::vector<std::string>& values);

/// `pattern` with each %n replaced by `count`, the text of a count.
std::string countFilledIn(std::string_view pattern, std::size_t count);

} // namespace relinkor
