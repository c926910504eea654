#pragma once
// The system's mount table in the form Linux gives it (/proc/self/mountinfo):
// one mount a line, "36 35 8:1 / /mnt/fd rw,noatime shared:1 - vfat /dev/sdb1
// rw,...". It tells where file systems are mounted (a bind mount is a mount
// point too), so that an empty mount point, a disk not inserted, is told
// from an empty ordinary folder, whose files were deleted; and of what kind a
// device's file system is (vfat, msdos, exfat: the names a FAT disk holds).
// The table is read through the file layer (FileSystem::mountTable), so a
// test's file system can give a table of its own.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace relinkor::files {

/// One line of the table. Its escapes ("\040" for a space) are undone.
struct MountEntry {
    std::string mountId; // the mount's number, first field: unique while it is mounted
    /// "major:minor": tells the file systems of one reading of the table
    /// apart (a bind mount shows its file system's), and nothing more: it
    /// changes at every mount.
    std::string device;
    /// The folder of the file system that the mount shows: "/" for the whole
    /// of it, "/gigs" for a bind mount of its folder gigs.
    std::filesystem::path root;
    std::filesystem::path mountPoint;
    std::string type;   // "vfat", "ext4", ...
    std::string source; // what was mounted: "/dev/sdb1", "tmpfs", "server:/export"
};

/// The mounts of a table's text, in its order; lines that are no mount are
/// left out.
std::vector<MountEntry> parseMountTable(std::string_view mountInfo);

/// The mount points a table names, in its order.
std::vector<std::filesystem::path> mountPointsOf(std::string_view mountInfo);

/// The file system type ("vfat", "msdos", "exfat", "ext4") of the last mount
/// in `mountInfo` of the device `major`:`minor`; empty when none is listed.
std::string mountedFileSystemType(std::string_view mountInfo, unsigned major, unsigned minor);

/// `path` as the table's paths are compared: its "." and ".." and doubled
/// or trailing separators taken out.
std::filesystem::path comparablePath(const std::filesystem::path& path);

/// The mount points of the file layer's table now; none, and `error` saying
/// why, when the table cannot be read.
std::vector<std::filesystem::path> mountPoints(std::error_code& error);

/// Whether `points` (as mountPoints gives them) list `path`.
bool listsMountPoint(const std::vector<std::filesystem::path>& points,
                     const std::filesystem::path& path);

/// Whether `folder` (made absolute, its links resolved) is a mount point of
/// the file layer's mount table; nothing when the table cannot be read.
std::optional<bool> isMountPoint(const std::filesystem::path& folder);

} // namespace relinkor::files
