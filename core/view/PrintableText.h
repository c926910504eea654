#pragma once
// Names read from a UPS file are outside input: before they reach a terminal,
// a tab-separated line or a table on screen, control characters are replaced.

#include <string>
#include <string_view>

namespace relinkor {

/// `utf8` with every control character (U+0000 to U+001F, U+007F to U+009F),
/// tab and line breaks included, replaced by U+FFFD, so that a name can
/// neither break a line or a column nor steer the terminal.
std::string printableText(std::string_view utf8);

/// Appends printableText(utf8) to `to`.
void appendPrintableText(std::string& to, std::string_view utf8);

/// The number of characters (code points) of a UTF-8 text.
std::size_t characterCount(std::string_view utf8);

} // namespace relinkor
