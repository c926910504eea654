#pragma once
// The names udev gives the file systems of the disks: one symbolic link a
// file system in /dev/disk/by-uuid (named by its UUID or FAT serial,
// "4A1B-22C0") and in /dev/disk/by-label (named by its label, escaped as udev
// escapes it: "\x20" for a space), each leading to the device
// ("../../sdb1"). Read through the file layer (FileSystem::list and
// readLink), so a test gives links of its own. Where the folders are
// missing (a container, a system without udev) no disk has a name.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace relinkor::files {

/// Where udev keeps the links.
inline constexpr std::string_view kDiskLinksByUuid = "/dev/disk/by-uuid";
inline constexpr std::string_view kDiskLinksByLabel = "/dev/disk/by-label";

/// A link's name with udev's "\xHH" escapes undone.
std::string udevUnescaped(std::string_view name);

/// `path` with its symbolic links followed through the file layer, made
/// plain ("/dev/disk/by-uuid/../../sdb1" is "/dev/sdb1"); as far as it
/// could be followed when a link cannot be read.
std::filesystem::path followedLinks(const std::filesystem::path& path);

/// The UUID and the label udev gives a device's file system; empty where it
/// gives none.
struct DiskNames {
    std::string uuid;
    std::string label;
};

/// The disk links as they are now, by the device they lead to.
class DiskLinks {
public:
    /// Reads both folders; a folder that cannot be read gives no names.
    static DiskLinks read();

    /// The names of the file system on `source` (a mount's source, "/dev/sdb1"
    /// or a link to it).
    DiskNames of(const std::filesystem::path& source) const;

private:
    std::map<std::filesystem::path, DiskNames> byDevice_;
};

} // namespace relinkor::files
