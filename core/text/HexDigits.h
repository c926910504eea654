#pragma once
// Bytes written as lowercase hexadecimal digits, two a byte: the digests of
// the backup index, and the raw bytes of a name in the JSON output.

#include <cstddef>
#include <cstdint>
#include <string>

namespace relinkor {

/// Appends the `count` bytes at `bytes` to `out`, each as two lowercase
/// hexadecimal digits ("0a", "ff").
void appendHexDigits(std::string& out, const std::uint8_t* bytes, std::size_t count);

} // namespace relinkor
