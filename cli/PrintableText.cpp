#include "cli/PrintableText.h"

namespace relinkor::cli {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

bool isC0Control(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

/// U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
bool isC1ControlAt(std::string_view utf8, std::size_t i) {
    return static_cast<unsigned char>(utf8[i]) == 0xC2 && i + 1 < utf8.size() &&
           static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
}
} // namespace

void appendPrintableText(std::string& to, std::string_view utf8) {
    // Runs of printable bytes are copied whole: most names have no control
    // character at all.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const bool c1 = byte == 0xC2 && isC1ControlAt(utf8, i);
        if (!c1 && !isC0Control(byte)) {
            continue;
        }
        to.append(utf8, runStart, i - runStart);
        to += kReplacement;
        if (c1) {
            ++i;
        }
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

} // namespace relinkor::cli
