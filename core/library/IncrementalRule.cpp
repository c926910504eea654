/*
 * Decides from noted and seen file stats whether a file needs reading again. Both the fields
 * compared and the time step depend on whether the file system's type is in the FAT list.
 */
#include "core/library/IncrementalRule.h"

#include <array>

namespace relinkor::library {
namespace {

constexpr std::array<std::string_view, 5> kFatTypes{"vfat", "msdos", "fat", "exfat", "umsdos"};

bool isFat(std::string_view type) {
    for (const auto fat : kFatTypes) {
        if (type == fat) {
            return true;
        }
    }
    return false;
}

constexpr std::int64_t kSecondNs = 1000000000;

} // namespace

bool keepsInodes(std::string_view fileSystemType) {
    return !isFat(fileSystemType);
}

std::int64_t timestampStepNs(std::string_view fileSystemType) {
    return isFat(fileSystemType) ? 2 * kSecondNs : kSecondNs;
}

// Size and mtime must match everywhere; ctime and inode count only where keepsInodes() holds.
bool unchangedSince(const NotedStats& noted, const files::FileInfo& seen,
                    std::string_view fileSystemType) {
    if (noted.size != static_cast<std::int64_t>(seen.size) || noted.modifiedNs != seen.modifiedNs) {
        return false;
    }
    return !keepsInodes(fileSystemType) || (noted.changedNs == seen.changedNs &&
                                            noted.inode == static_cast<std::int64_t>(seen.inode));
}

// On vfat, a file modified at 10 s and read at 11.5 s has a gap of 1.5 s, under the 2 s step, so
// it is read again; read at 12 s it is not. An mtime later than the read gives a negative gap and
// also counts as too soon.
bool readTooSoon(std::int64_t modifiedNs, std::int64_t readAtNs, std::string_view fileSystemType) {
    const std::int64_t gap = readAtNs - modifiedNs;
    return gap < timestampStepNs(fileSystemType);
}

} // namespace relinkor::library
