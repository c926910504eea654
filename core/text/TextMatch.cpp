#include "core/text/TextMatch.h"

#include <algorithm>
#include <cstdint>

namespace relinkor {

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The folded letters of the code points U+00C0 to U+00FF, by code point; a
/// null entry keeps the character (the signs × and ÷, and þ, which Þ becomes).
constexpr const char* kLatin1Folded[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",        "i",
    "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "\xC3\xBE", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",        "i",
    "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", nullptr,    "y"};

/// The folded letter of a code point beyond U+00FF that Windows-1252 holds,
/// or null.
const char* foldedBeyondLatin1(std::uint32_t codePoint) {
    switch (codePoint) {
    case 0x152: // Œ
    case 0x153: // œ
        return "oe";
    case 0x160: // Š
    case 0x161: // š
        return "s";
    case 0x178: // Ÿ
        return "y";
    case 0x17D: // Ž
    case 0x17E: // ž
        return "z";
    default:
        return nullptr;
    }
}

/// The folded letter of the two-byte UTF-8 character `lead`, `trail`, or null.
const char* foldedTwoByte(unsigned char lead, unsigned char trail) {
    const std::uint32_t codePoint = ((lead & 0x1Fu) << 6) | (trail & 0x3Fu);
    if (codePoint >= 0xC0 && codePoint <= 0xFF) {
        return kLatin1Folded[codePoint - 0xC0];
    }
    return foldedBeyondLatin1(codePoint);
}

bool isTrailByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

std::string foldedForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if ((lead & 0xE0) == 0xC0 && i + 1 < text.size() &&
            isTrailByte(static_cast<unsigned char>(text[i + 1]))) {
            if (const char* letter = foldedTwoByte(lead, static_cast<unsigned char>(text[i + 1]))) {
                folded += letter;
                ++i;
                continue;
            }
        }
        folded.push_back(lowerAscii(text[i]));
    }
    return folded;
}

bool TextSearch::foundIn(std::string_view text) const {
    return folded_.empty() || foldedForSearch(text).find(folded_) != std::string::npos;
}

} // namespace relinkor
