#include "core/view/PrintableText.h"

#include <array>

namespace relinkor {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

/// The bytes that may begin a control character: the C0 controls and DEL,
/// and 0xC2, the lead byte of U+0080 to U+009F (the C1 controls).
constexpr std::array<bool, 256> kMayStartControl = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0; byte < 0x20; ++byte) {
        table[byte] = true;
    }
    table[0x7F] = true;
    table[0xC2] = true;
    return table;
}();

/// The length of the control character at `i`, or 0 when there is none.
std::size_t controlLengthAt(std::string_view utf8, std::size_t i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte != 0xC2) {
        return 1;
    }
    if (i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
        return 2;
    }
    return 0;
}
} // namespace

void appendPrintableText(std::string& to, std::string_view utf8) {
    // Runs of printable bytes are copied whole: most names have no control
    // character at all and are one append.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!kMayStartControl[static_cast<unsigned char>(utf8[i])]) {
            continue;
        }
        const std::size_t length = controlLengthAt(utf8, i);
        if (length == 0) {
            continue;
        }
        to.append(utf8, runStart, i - runStart);
        to += kReplacement;
        i += length - 1;
        runStart = i + 1;
    }
    to.append(utf8, runStart, utf8.size() - runStart);
}

std::string printableText(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    appendPrintableText(text, utf8);
    return text;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace relinkor
