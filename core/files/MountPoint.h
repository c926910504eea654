#pragma once
// Whether a folder is where a file system is mounted, as the mount table
// tells it (the file layer's mountTable(), so a test's file system can give
// a table of its own). A bind mount is a mount point too. Telling an empty
// mount point from an empty ordinary folder tells a disk that is not
// inserted from a folder whose files were deleted.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace relinkor::files {

/// The mount points a mount table's text names (the fifth field of each
/// line, its "\040"-style escapes undone), in the table's order.
std::vector<std::filesystem::path> mountPointsOf(const std::string& mountTable);

/// Whether `folder` (made absolute, its links resolved) is a mount point of
/// the file layer's mount table; nothing when the table cannot be read.
std::optional<bool> isMountPoint(const std::filesystem::path& folder);

} // namespace relinkor::files
