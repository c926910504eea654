#pragma once
// Names in a UPS file are padded with spaces.

#include <string_view>

namespace relinkor {

/// `text` without leading and trailing spaces; only the space character
/// (code 32) is trimmed, every other character stays.
std::string_view trimSpaces(std::string_view text);

} // namespace relinkor
