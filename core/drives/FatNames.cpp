/*
 * Tests a name against FAT's rules in a fixed order and returns the first fault met, with the
 * offending text for a character or a device name. Characters come first, then device names, then
 * how the name ends, and the 8.3 form last and only on request. A name with several faults
 * therefore reports just one of them.
 */
#include "core/drives/FatNames.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace relinkor {

namespace {

constexpr std::string_view kForbiddenCharacters = "\"*/:<>?\\|";
constexpr std::size_t kShortBase = 8;
constexpr std::size_t kShortExtension = 3;

bool isControlCharacter(char c) {
    // Where plain char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a
    // control character without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return upper;
}

/// The device a name means, whatever its extension: "CON" of "con.stl".
bool isDeviceName(const std::string& base) {
    static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), base) != kPlain.end()) {
        return true;
    }
    // The base must be in upper case already. "COM1" to "COM9" match, "COM0" and "COM10" do not.
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

bool isShortName(std::string_view name) {
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) {
        return !name.empty() && name.size() <= kShortBase;
    }
    const std::string_view extension = name.substr(dot + 1);
    // Letter case does not matter here, so "pop1.stl" passes; ".stl" fails for its empty base and
    // "a.b.c" for its second dot.
    return dot > 0 && dot <= kShortBase && extension.size() <= kShortExtension &&
           extension.find('.') == std::string_view::npos;
}

std::string codeOf(char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

FatNameCheck checkFatName(std::string_view name, bool shortNamesOnly) {
    for (char c : name) {
        if (isControlCharacter(c)) {
            return {FatNameFault::ControlCharacter, codeOf(c)};
        }
        if (kForbiddenCharacters.find(c) != std::string_view::npos) {
            return {FatNameFault::Character, std::string(1, c)};
        }
    }
    // The base ends at the first dot, so "con.tar.gz" is refused as "CON"; without a dot the whole
    // name is the base.
    const std::string base = upperAscii(name.substr(0, name.find('.')));
    if (isDeviceName(base)) {
        return {FatNameFault::DeviceName, base};
    }
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        return {FatNameFault::TrailingDotOrSpace, {}};
    }
    if (shortNamesOnly && !isShortName(name)) {
        return {FatNameFault::NotShortName, {}};
    }
    return {};
}

} // namespace relinkor
