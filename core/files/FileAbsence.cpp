/*
 * Tells whether a vanished file was removed or went away with its disk. The place is taken while
 * the file is there and keeps the mount point above its folder; absenceOf later looks for the
 * file, then for that mount point in a fresh mount table, and passes what it found to
 * judgeAbsence.
 */
#include "core/files/FileAbsence.h"

#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"
#include "core/files/MountTable.h"

#include <algorithm>

namespace relinkor::files {

namespace fs = std::filesystem;

namespace {

/// Whether `path` names anything now; an entry the system will not tell of
/// counts as there.
bool isThere(const fs::path& path) {
    FileInfo seen;
    return bool(fileSystem().info(path, seen)) || seen.type != EntryType::Missing;
}

/// Whether `inner` is `outer` or lies within it, by whole names.
bool liesWithin(const fs::path& inner, const fs::path& outer) {
    auto at = inner.begin();
    for (const fs::path& part : outer) {
        if (part.empty()) {
            continue; // a trailing separator
        }
        // Comparing part by part keeps /media/usb2 from counting as within /media/usb.
        if (at == inner.end() || *at != part) {
            return false;
        }
        ++at;
    }
    return true;
}

} // namespace

fs::path holdingMountPoint(const fs::path& folder, const std::vector<fs::path>& mountPoints) {
    const fs::path inside = comparablePath(folder);
    fs::path deepest;
    std::size_t deepestParts = 0;
    for (const fs::path& point : mountPoints) {
        const fs::path candidate = comparablePath(point);
        const auto parts =
            static_cast<std::size_t>(std::distance(candidate.begin(), candidate.end()));
        // Mounts nest, so several can hold the folder: /media/usb has three parts, the root
        // included, and beats / with one. On a tie the earlier stays.
        if (liesWithin(inside, candidate) && (deepest.empty() || parts > deepestParts)) {
            deepest = candidate;
            deepestParts = parts;
        }
    }
    return deepest;
}

FilePlace placeOf(const fs::path& file) {
    std::error_code error;
    const auto points = mountPoints(error);
    if (error) {
        return {file, {}};
    }
    // The table names folders with their links resolved.
    const fs::path folder = fs::weakly_canonical(fs::absolute(folderOf(file), error), error);
    // An empty mount point makes absenceOf judge by the folder alone.
    return {file, error ? fs::path() : holdingMountPoint(folder, points)};
}

FileAbsence judgeAbsence(bool fileThere, bool folderThere, std::optional<bool> stillMounted) {
    if (fileThere) {
        return FileAbsence::Present;
    }
    // A known mount state outranks the folder, because a mount point can remain as a plain folder
    // after its disk is unmounted. A folder deleted together with its file on a mounted disk still
    // gives Removed.
    const bool diskThere = stillMounted ? *stillMounted : folderThere;
    return diskThere ? FileAbsence::Removed : FileAbsence::Unmounted;
}

FileAbsence absenceOf(const FilePlace& place) {
    const bool fileThere = isThere(place.file);
    if (fileThere) {
        return FileAbsence::Present;
    }
    std::optional<bool> stillMounted;
    if (!place.mountPoint.empty()) {
        std::error_code error;
        const auto points = mountPoints(error);
        if (!error) {
            stillMounted = listsMountPoint(points, place.mountPoint);
        }
    }
    return judgeAbsence(false, isThere(folderOf(place.file)), stillMounted);
}

} // namespace relinkor::files
