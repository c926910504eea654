/*
 * Appends bytes as hexadecimal text, the high half of each first.
 */
#include "core/text/HexDigits.h"

namespace relinkor {

void appendHexDigits(std::string& out, const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::size_t start = out.size();
    out.resize(start + 2 * count);
    // Taken only after the resize, which may move the buffer; `start` keeps the earlier text
    // untouched.
    char* digit = out.data() + start;
    for (std::size_t i = 0; i < count; ++i) {
        *digit++ = kDigits[bytes[i] >> 4];
        *digit++ = kDigits[bytes[i] & 0x0F];
    }
}

} // namespace relinkor
