#include "core/text/TextMatch.h"

#include <cstdint>
#include <optional>

namespace relinkor {

namespace {

struct CodePoint {
    char32_t value;
    std::size_t length;
};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Decodes the UTF-8 sequence at the start of `text`; nothing when it is not
/// a valid, shortest-form sequence.
std::optional<CodePoint> decodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) {
            return std::nullopt;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

/// The lower-case form of the letters Windows-1252 can write; every other
/// code point stays as it is.
char32_t foldCase(char32_t cp) {
    if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
        return cp + 0x20;
    }
    switch (cp) {
    case 0x0152: // OE ligature
    case 0x0160: // S caron
    case 0x017D: // Z caron
        return cp + 1;
    case 0x0178: // Y diaeresis
        return 0xFF;
    default:
        return cp;
    }
}

void appendUtf8(std::string& to, char32_t cp) {
    if (cp < 0x80) {
        to += static_cast<char>(cp);
    } else if (cp < 0x800) {
        to += static_cast<char>(0xC0 | (cp >> 6));
        to += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        to += static_cast<char>(0xE0 | (cp >> 12));
        to += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        to += static_cast<char>(0xF0 | (cp >> 18));
        to += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        to += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

/// The code points of `text` with their letter case folded; a byte that is
/// not valid UTF-8 stands for itself, apart from every code point.
std::u32string foldedCodePoints(std::string_view text) {
    constexpr char32_t kLoneByte = 0x110000;
    std::u32string folded;
    while (!text.empty()) {
        if (const auto point = decodeUtf8(text)) {
            folded.push_back(foldCase(point->value));
            text.remove_prefix(point->length);
        } else {
            folded.push_back(kLoneByte + static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
        }
    }
    return folded;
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

/// The letters a search finds `cp` by, without its accent; null for a code
/// point without an accent to drop.
const char* unaccented(char32_t cp) {
    if (cp >= 0xC0 && cp <= 0xFF) {
        return kLatin1Folded[cp - 0xC0];
    }
    return foldedBeyondLatin1(cp);
}

} // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const auto left = decodeUtf8(a);
        const auto right = decodeUtf8(b);
        if (left && right) {
            if (foldCase(left->value) != foldCase(right->value)) {
                return false;
            }
            a.remove_prefix(left->length);
            b.remove_prefix(right->length);
        } else {
            if (a[0] != b[0]) {
                return false;
            }
            a.remove_prefix(1);
            b.remove_prefix(1);
        }
    }
    return a.empty() && b.empty();
}

std::string nameCaseKey(std::string_view name) {
    std::string key(name);
    bool ascii = true;
    for (char& c : key) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + ('a' - 'A'));
        }
    }
    if (ascii) {
        return key;
    }
    key.clear();
    while (!name.empty()) {
        if (const auto cp = decodeUtf8(name)) {
            appendUtf8(key, foldCase(cp->value));
            name.remove_prefix(cp->length);
        } else {
            key += name[0];
            name.remove_prefix(1);
        }
    }
    return key;
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return foldedCodePoints(text).find(foldedCodePoints(part)) != std::u32string::npos;
}

std::string foldedForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    while (!text.empty()) {
        const auto point = decodeUtf8(text);
        if (!point) {
            folded += text[0]; // not UTF-8: the byte stands for itself
            text.remove_prefix(1);
            continue;
        }
        if (const char* letters = unaccented(point->value)) {
            folded += letters;
        } else {
            appendUtf8(folded, foldCase(point->value));
        }
        text.remove_prefix(point->length);
    }
    return folded;
}

bool TextSearch::foundIn(std::string_view text) const {
    return folded_.empty() || foldedForSearch(text).find(folded_) != std::string::npos;
}

} // namespace relinkor
