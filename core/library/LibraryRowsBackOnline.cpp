/*
 * Finds offline roots whose disk has returned, by checking each one's stored volume id against the
 * mounted volumes.
 */
#include "core/library/LibraryRowsBackOnline.h"

#include "core/library/LibraryDatabase.h"
#include "core/library/OnlineVolumes.h"

namespace relinkor::library {

std::vector<std::int64_t> rootsBackOnline(Database& db, const OnlineVolumes& online) {
    std::vector<std::int64_t> roots;
    auto rows = db.prepare("SELECT id, volume_id FROM root WHERE state = 'offline' ORDER BY id");
    while (rows.step()) {
        // The stored state cannot tell this: it may predate the mount.
        if (online.online(rows.integer(1))) {
            roots.push_back(rows.integer(0));
        }
    }
    return roots;
}

} // namespace relinkor::library
