#pragma once
// The mount points of the system's table of mounted file systems, read
// through the file layer (FileSystem::mountTable): where each file system,
// a bind mount too, is mounted now.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor::files {

/// The mount points a table in the form of /proc/self/mountinfo lists (the
/// fifth field of each line), with its escapes (\040 for a space) undone.
std::vector<std::filesystem::path> parseMountPoints(const std::string& table);

/// `path` as the table's paths are compared: its "." and ".." and doubled
/// or trailing separators taken out.
std::filesystem::path comparablePath(const std::filesystem::path& path);

/// The mount points now; none, and `error` saying why, when the table
/// cannot be read.
std::vector<std::filesystem::path> mountPoints(std::error_code& error);

/// Whether `points` (as mountPoints gives them) list `path`.
bool listsMountPoint(const std::vector<std::filesystem::path>& points,
                     const std::filesystem::path& path);

/// Whether `path` is a mount point now. False when the table cannot be read.
bool isMountPoint(const std::filesystem::path& path);

} // namespace relinkor::files
