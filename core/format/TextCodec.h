#pragma once
// Names in a UPS file are single-byte text in Windows-1252.

#include <string>
#include <string_view>

namespace relinkor {

/// Decodes Windows-1252 bytes to UTF-8, one character a byte: the five bytes
/// that code page leaves undefined, and NUL, keep their own code point.
std::string windows1252ToUtf8(std::string_view bytes);

} // namespace relinkor
