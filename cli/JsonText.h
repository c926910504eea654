#pragma once
// Text for JSON output: a string quoted and escaped, valid UTF-8 passed on
// and every byte that is not replaced by U+FFFD, so that a path of any bytes
// gives valid JSON.

#include <string>
#include <string_view>

namespace relinkor::cli {

/// `text` as a JSON string literal, quotes included.
std::string jsonString(std::string_view text);

/// Appends jsonString(text) to `out`.
void appendJsonString(std::string& out, std::string_view text);

} // namespace relinkor::cli
