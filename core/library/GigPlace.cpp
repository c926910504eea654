/*
 * Builds a GigPlace from a joined row of file, root and volume, with the path and online state
 * taken from the volumes mounted now. gigAt() works out each row's present path this way and
 * compares it with the one asked for.
 */
#include "core/library/GigPlace.h"

#include "core/errors/Error.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/OnlineVolumes.h"

namespace relinkor::library {

// The offsets follow the order of kGigColumns: with first = 2, the content is read from column 3
// and the volume's id from column 7.
GigPlace gigPlaceAt(const Statement& row, int first, const OnlineVolumes& online) {
    GigPlace gig;
    gig.file = row.integer(first);
    gig.content = row.integer(first + 1);
    const std::int64_t volume = row.integer(first + 5);
    gig.path =
        online.pathOf(volume, row.bytes(first + 2), row.bytes(first + 3), row.bytes(first + 4));
    gig.volume = row.text(first + 6);
    gig.online = online.online(volume);
    gig.state = gig.online ? row.text(first + 7) : "offline";
    gig.lastSeenAt = row.integer(first + 8);
    return gig;
}

GigPlace gigAt(Database& db, const OnlineVolumes& online, const std::filesystem::path& path) {
    // Normalised as text only, so symbolic links stay unresolved.
    const std::string wanted = std::filesystem::absolute(path).lexically_normal().string();
    auto rows = db.prepare("SELECT " + std::string(kGigColumns) + " FROM " + std::string(kGigRows) +
                           " ORDER BY f.id");
    while (rows.step()) {
        GigPlace gig = gigPlaceAt(rows, 0, online);
        if (std::filesystem::path(gig.path).lexically_normal().string() == wanted) {
            return gig;
        }
    }
    throw Error(ErrorId::NotInLibrary, ErrorArgs{path.string(), {}, {}});
}

} // namespace relinkor::library
