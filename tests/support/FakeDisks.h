#pragma once
// A file system whose mount table and udev disk links the test writes: the
// system's files, under mounts of the test's choosing, with the links of
// /dev/disk/by-uuid and /dev/disk/by-label of its own (or none, as in a
// container). Every other path below /dev/ is missing, so the system's own
// devices never leak into a test.

#include "tests/support/WrittenMountTable.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace relinkor::testing {

class FakeDisks : public WrittenMountTable {
public:
    /// A folder of disk links: each link's name (as udev writes it) and what
    /// it holds ("../../sdb1"); nothing: the folder is missing.
    using Links = std::optional<std::map<std::string, std::string>>;
    Links byUuid;
    Links byLabel;

    std::error_code list(const std::filesystem::path& folder,
                         std::vector<std::string>& names) override;
    std::error_code linkInfo(const std::filesystem::path& path, files::FileInfo& out) override;
    std::error_code readLink(const std::filesystem::path& link,
                             std::filesystem::path& target) override;

private:
    const std::string* linkAt(const std::filesystem::path& path) const;
};

/// One mount as /proc/self/mountinfo writes it.
struct MountInfo {
    std::string device = "8:17";      // "major:minor"
    std::string root = "/";           // the folder of the file system shown
    std::filesystem::path mountPoint; // escaped as the kernel escapes it
    std::string type = "vfat";
    std::string source = "/dev/sdb1";
};

/// The line of `mount`, numbered `id`.
std::string mountInfoLine(int id, const MountInfo& mount);

/// A label as udev names its link in /dev/disk/by-label: "\x20" for a
/// space, and so on for '/', '\' and what is not printable.
std::string udevEscaped(const std::string& label);

} // namespace relinkor::testing
