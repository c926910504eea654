#include "core/format/TextCodec.h"

#include <cstdint>

namespace relinkor {

namespace {
// Code points of bytes 0x80..0x9F; 0 marks the undefined bytes, which map to
// themselves (C1 controls) so that no byte is lost.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
} // namespace

std::string windows1252ToUtf8(std::string_view bytes) {
    // Most names are plain ASCII, which is the same in both; the string then
    // takes no more room than the name, often none on the heap.
    std::size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<std::uint8_t>(bytes[ascii]) < 0x80) {
        ++ascii;
    }
    std::string out(bytes.substr(0, ascii));
    if (ascii == bytes.size()) {
        return out;
    }
    out.reserve(ascii + (bytes.size() - ascii) * 3);
    for (char c : bytes.substr(ascii)) {
        const auto byte = static_cast<std::uint8_t>(c);
        char32_t cp = byte;
        if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) {
            cp = kHighControls[byte - 0x80];
        }
        appendUtf8(out, cp);
    }
    return out;
}

} // namespace relinkor
