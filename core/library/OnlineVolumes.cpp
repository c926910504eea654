/*
 * Matches the volumes mounted now with those the database knows, keeps each match as an id and a
 * mount point, and builds a gig's present path from that map.
 */
#include "core/library/OnlineVolumes.h"

#include "core/library/QuerySql.h"
#include "core/library/VolumeIdentity.h"

#include <system_error>

namespace relinkor::library {

OnlineVolumes OnlineVolumes::of(Database& db) {
    OnlineVolumes online;
    std::error_code error;
    const auto mounted = mountedVolumes(error);
    const auto known = knownVolumes(db);
    for (const auto& volume : mounted) {
        const Recognised recognised = recognise(volume, known, mounted);
        // An id of 0 means the mounted volume matched no known one; it is left out.
        if (recognised.id != 0) {
            online.add(recognised.id, volume.mountPoint);
        }
    }
    return online;
}

std::set<std::int64_t> OnlineVolumes::ids() const {
    std::set<std::int64_t> ids;
    for (const auto& [id, point] : mountPoints_) {
        ids.insert(id);
    }
    return ids;
}

std::string OnlineVolumes::pathOf(std::int64_t volume, const std::string& rootPath,
                                  const std::string& rootRelPath,
                                  const std::string& relPath) const {
    const auto found = mountPoints_.find(volume);
    if (found == mountPoints_.end()) {
        return gigPathOf(rootPath, relPath);
    }
    // With mount point "/mnt/b", root "gigs" and file "a.ups" this gives "/mnt/b/gigs/a.ups"; an
    // empty part adds no slash.
    return gigPathOf(gigPathOf(found->second.string(), rootRelPath), relPath);
}

void OnlineVolumes::add(std::int64_t volume, std::filesystem::path mountPoint) {
    // A volume added twice keeps the later mount point.
    mountPoints_[volume] = std::move(mountPoint);
}

} // namespace relinkor::library
