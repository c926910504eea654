#pragma once
// What became of a file that was there when it was opened and no longer is:
// removed (or moved away) from a file system that is still mounted, or gone
// with its disk. The file system that held the file's folder at the open is
// remembered by its mount point (FilePlace); the file being gone, that
// mount point no longer being one tells an unmounted disk. Without a mount
// table, the folder being gone too tells it.

#include <filesystem>
#include <optional>
#include <vector>

namespace relinkor::files {

enum class FileAbsence {
    Present,  // the path names a file (it may not be readable now)
    Removed,  // gone, while the file system that held it is still mounted
    Unmounted // gone with the file system that held it
};

/// Where an open file lies.
struct FilePlace {
    std::filesystem::path file;
    /// The mount point of the file system that held the file's folder when
    /// placeOf was asked; empty when the mount table could not be read.
    std::filesystem::path mountPoint;
};

/// The place of `file`, which is there now.
FilePlace placeOf(const std::filesystem::path& file);

/// The deepest of `mountPoints` that holds `folder` (an absolute path with
/// its links resolved); empty when none does.
std::filesystem::path holdingMountPoint(const std::filesystem::path& folder,
                                        const std::vector<std::filesystem::path>& mountPoints);

/// The decision from what is known now: whether the file and its folder are
/// there, and whether the mount point of `FilePlace` still is one (nothing
/// when that is not known).
FileAbsence judgeAbsence(bool fileThere, bool folderThere, std::optional<bool> stillMounted);

/// What became of the file of `place`, asked of the file layer now.
FileAbsence absenceOf(const FilePlace& place);

} // namespace relinkor::files
