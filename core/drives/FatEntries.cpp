/*
 * Counts in FAT directory entries, both what one file name takes up and what a root directory of
 * fixed size can hold.
 */
#include "core/drives/DriveFiles.h"

#include <cctype>
#include <cstring>

namespace relinkor {

namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::size_t kLongNameCharactersPerEntry = 13;

bool isShortNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isupper(byte) || std::isdigit(byte) ||
           std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// A lower-case letter fails here, so "Pop1.stl" counts as a long name although it fits 8.3.
bool isShortName(const std::string& name) {
    const auto dot = name.find('.');
    const std::string base = name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    auto allShort = [](const std::string& part) {
        for (char c : part) {
            if (!isShortNameCharacter(c)) {
                return false;
            }
        }
        return true;
    };
    return !base.empty() && base.size() <= 8 && extension.size() <= 3 &&
           extension.find('.') == std::string::npos && allShort(base) && allShort(extension);
}

/// The UTF-16 units of a UTF-8 name, as a long FAT name stores it.
std::size_t utf16Length(const std::string& name) {
    std::size_t units = 0;
    for (unsigned char byte : name) {
        // Bytes that continue a character are skipped; a four-byte sequence (lead byte 0xF0 or
        // more) needs a surrogate pair, so two units.
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

} // namespace

std::optional<std::size_t> fatFixedRootEntries(std::uint64_t totalBytes) {
    // The limits are inclusive and must be tested in ascending order: 1440 KiB gives 224, one byte
    // more gives 240.
    if (totalBytes <= 720 * kKiB) {
        return 112;
    }
    if (totalBytes <= 1440 * kKiB) {
        return 224;
    }
    if (totalBytes <= 2880 * kKiB) {
        return 240;
    }
    if (totalBytes <= 2 * kKiB * kKiB * kKiB) {
        return 512;
    }
    return std::nullopt;
}

std::size_t fatEntriesOf(const std::string& name) {
    if (isShortName(name)) {
        return 1;
    }
    // One short entry plus the long-name entries, rounded up: "My long style name.stl" has 22
    // units, (22 + 12) / 13 = 2, so 3 in all.
    return 1 + (utf16Length(name) + kLongNameCharactersPerEntry - 1) / kLongNameCharactersPerEntry;
}

} // namespace relinkor
