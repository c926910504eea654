#pragma once
// Where a text of any bytes holds UTF-8: a path or a file name is bytes, and
// a JSON string or an XML page must hold UTF-8 alone.

#include <cstddef>
#include <string_view>

namespace relinkor {

/// The length (2 to 4) of the valid UTF-8 sequence of a code point beyond
/// ASCII that begins at `at`; 0 where none does (an ASCII byte, a stray
/// continuation byte, a sequence cut short, overlong or of a surrogate).
std::size_t utf8SequenceAt(std::string_view text, std::size_t at);

} // namespace relinkor
