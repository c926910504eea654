#pragma once
// Which of the library's volumes are mounted now, and where: a question
// answers for a gig on one of them from the disk, and for any other gig
// from what its last scan found ("offline"). A volume mounted elsewhere
// than before gives its files' paths under its new mount point.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace relinkor::library {

class Database;

class OnlineVolumes {
public:
    /// The known volumes of `db` recognised among those mounted now (none
    /// when the mount table cannot be read).
    static OnlineVolumes of(Database& db);

    bool online(std::int64_t volume) const { return mountPoints_.count(volume) != 0; }
    std::set<std::int64_t> ids() const;

    /// Where a file of a root is now: below the volume's mount point when it
    /// is online, else where it was (`rootPath` and `relPath` joined).
    std::string pathOf(std::int64_t volume, const std::string& rootPath,
                       const std::string& rootRelPath, const std::string& relPath) const;

    /// For tests: `volume` is online at `mountPoint`.
    void add(std::int64_t volume, std::filesystem::path mountPoint);

private:
    std::map<std::int64_t, std::filesystem::path> mountPoints_;
};

} // namespace relinkor::library
