/*
 * Passes each drive-file operation on to systemDriveFiles() and hands back its answer; only
 * readFolder adds a step, counting the listing under the folder's path.
 */
#include "tests/support/CountingDriveFiles.h"

namespace relinkor::testing {

namespace fs = std::filesystem;

FolderRead CountingDriveFiles::readFolder(const fs::path& folder) const {
    // The count goes up before the listing, so one that fails is counted too. Paths are keyed as
    // given: "a/b" and "a/./b" count apart.
    ++reads[folder];
    return systemDriveFiles().readFolder(folder);
}

std::uint64_t CountingDriveFiles::fileSize(const fs::path& path) const {
    return systemDriveFiles().fileSize(path);
}

bool CountingDriveFiles::sameContent(const fs::path& a, const fs::path& b) const {
    return systemDriveFiles().sameContent(a, b);
}

DiskSpace CountingDriveFiles::spaceOf(const fs::path& folder) const {
    return systemDriveFiles().spaceOf(folder);
}

bool CountingDriveFiles::staysInside(const fs::path& folder, const std::string& name) const {
    return systemDriveFiles().staysInside(folder, name);
}

std::vector<std::optional<DriveError>>
CountingDriveFiles::copyFiles(const std::vector<CopyOrder>& orders, std::size_t aside) const {
    return systemDriveFiles().copyFiles(orders, aside);
}

} // namespace relinkor::testing
