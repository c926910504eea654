#pragma once
// A library's database filled in code for tests and benchmarks: volumes,
// roots, contents kept by the content store, the UPS files that hold them,
// drive files and scans, each one call, in memory.

#include "core/format/LinkCode.h"
#include "core/library/LibraryDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace relinkor::testing {

class UpsFixture;

class LibraryRowsFixture {
public:
    LibraryRowsFixture();

    library::Database& db() { return db_; }

    /// A volume known by `key`, last mounted at `mount`, last seen at `seenAt`.
    std::int64_t volume(std::string_view key, std::string_view mount, std::int64_t seenAt = 1000,
                        std::string_view label = {});
    /// A gig root (no `target`) or a drive root of `target`, as last scanned.
    std::int64_t root(std::int64_t volume, std::string_view path, std::string_view state,
                      std::int64_t scannedAt = 1000);
    std::int64_t driveRoot(std::int64_t volume, std::string_view path, LinkCode target,
                           std::string_view state, std::int64_t scannedAt = 1000);
    /// The content of `file`, kept once (its SHA-256, its memories, its names).
    std::int64_t content(const UpsFixture& file);
    /// A UPS file below `root` holding `content` (0: never read), in `state`.
    std::int64_t gig(std::int64_t root, std::string_view relPath, std::int64_t content,
                     std::string_view state = "present", std::int64_t modifiedAt = 900,
                     std::int64_t seenAt = 1000);
    /// A style or song file below the drive root `root`.
    std::int64_t driveFile(std::int64_t root, std::string_view name,
                           std::string_view state = "present", std::int64_t size = 4096);
    /// A scan from `startedAt` to `endedAt` (0: it did not end cleanly).
    void scan(std::int64_t startedAt, std::int64_t endedAt);

private:
    std::int64_t addRoot(std::int64_t volume, std::string_view path, std::string_view role,
                         std::int64_t target, std::string_view state, std::int64_t scannedAt);

    library::Database db_;
};

} // namespace relinkor::testing
