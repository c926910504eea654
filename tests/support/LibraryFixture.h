#pragma once
// A library filled by a test, as a scan would fill it: volumes (known by
// their mount points), gig roots and drive roots, gigs stored from
// UpsFixtures with a state, and drive files, with or without the files on
// disk.

#include "core/format/LinkCode.h"
#include "core/library/LibraryDatabase.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace relinkor::testing {

class UpsFixture;

class LibraryFixture {
public:
    explicit LibraryFixture(library::Database db = library::Database::inMemory());

    library::Database& db() { return db_; }

    /// A volume mounted (when it was seen) at `mountPoint`, known by the
    /// file system's `uuid`.
    std::int64_t volume(const std::filesystem::path& mountPoint, const std::string& uuid);
    /// A root of gigs at `folder` on `volume` (mounted at `mountPoint`), its
    /// walk complete or not.
    std::int64_t gigRoot(std::int64_t volume, const std::filesystem::path& mountPoint,
                         const std::filesystem::path& folder, bool complete = true);
    /// A drive root of `target` at `folder`, scanned.
    std::int64_t driveRoot(std::int64_t volume, const std::filesystem::path& mountPoint,
                           const std::filesystem::path& folder, LinkCode target);
    /// The root's state as its last scan left it ("unreadable", ...).
    void rootState(std::int64_t root, std::string_view state);

    /// A gig at `relPath` below the root holding `gig`, in `state`; the file
    /// is written too when `onDisk`.
    std::int64_t gig(std::int64_t root, const std::string& relPath, const UpsFixture& gig,
                     std::string_view state = "present", bool onDisk = false);
    /// A drive file `name` at the top of the root, `size` bytes; written
    /// (that many bytes) when `onDisk`.
    void driveFile(std::int64_t root, const std::string& name, std::uint64_t size = 4096,
                   std::string_view state = "present", bool onDisk = false);

    /// For a fixture of many gigs: everything added inside one transaction
    /// until end().
    void begin();
    void end();

private:
    library::Database db_;
    std::map<std::int64_t, std::filesystem::path> rootFolders_;
};

} // namespace relinkor::testing
