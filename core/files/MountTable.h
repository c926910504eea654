#pragma once
// The kind of file system a device is mounted as, read from the system's
// mount table in the form Linux gives it (/proc/self/mountinfo): one mount a
// line, "36 35 8:1 / /mnt rw,noatime shared:1 - vfat /dev/sdb1 rw,...".

#include <string>
#include <string_view>

namespace relinkor::files {

/// The file system type ("vfat", "msdos", "exfat", "ext4") of the last mount
/// in `mountInfo` of the device `major`:`minor`; empty when none is listed.
std::string mountedFileSystemType(std::string_view mountInfo, unsigned major, unsigned minor);

} // namespace relinkor::files
