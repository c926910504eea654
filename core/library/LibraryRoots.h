#pragma once
// The folder trees the library was given: gig roots, which hold UPS files,
// and drive roots, the drive folders of the drive check, which hold one link
// target's style and song files. A root belongs to the disk it lay on when
// it was added.

#include "core/format/LinkCode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor::library {

class Database;

enum class RootRole { Gigs, Drive };

/// "gigs", "drive".
std::string_view rootRoleWord(RootRole role);

struct Root {
    std::int64_t id = 0;
    std::int64_t volumeId = 0;
    std::filesystem::path path;    // as added, absolute
    std::filesystem::path relPath; // below its disk's mount point
    RootRole role = RootRole::Gigs;
    std::optional<LinkCode> target; // a drive root's target
    bool scanComplete = false;
    std::optional<std::int64_t> lastScanAt;
    std::string error; // why its last walk did not see everything; empty when it did
};

/// Every root, in the order added.
std::vector<Root> libraryRoots(Database& db);

/// `path` as the library keeps a root: absolute, its links resolved, no
/// trailing separator.
std::filesystem::path rootPathOf(const std::filesystem::path& path);

/// Adds the root `path` (see rootPathOf) for `role` on the disk that holds
/// it now, unless it is there already; true when added. Call inside a
/// transaction.
bool addRoot(Database& db, const std::filesystem::path& path, RootRole role,
             std::optional<LinkCode> target, std::int64_t now);

/// Removes the roots at `path` (every role) and what was known under them;
/// how many were removed.
int removeRoots(Database& db, const std::filesystem::path& path);

/// Forgets the root `root` and every file known under it, as `library
/// forget` forgets a root; false when there was no such root. Call inside
/// a transaction.
bool forgetRoot(Database& db, std::int64_t root);

} // namespace relinkor::library
