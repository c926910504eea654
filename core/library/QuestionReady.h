#pragma once
// `library ready [GIG...]`: which gigs would find every style and song on
// the drive roots, by the drive check's own matching run on the roots'
// stored listings (so `library ready` and `check` agree on the same tree),
// and for the others what is missing and where in the library a file of
// that name lies: its drive root's path and volume, or offline.

#include "core/drives/DriveCheck.h"
#include "core/library/GigPlace.h"

#include <filesystem>
#include <string>
#include <vector>

namespace relinkor::library {

class Database;
class OnlineVolumes;

/// A drive file of the library that bears the name an item looks for.
struct FoundElsewhere {
    std::string path;
    LinkCode target = 0;
    std::string volume;
    bool online = false;
};

struct MissingItem {
    CheckedItem item; // a problem (isProblem) of the check
    std::vector<FoundElsewhere> elsewhere;
};

struct GigReadiness {
    GigPlace gig;
    std::size_t checked = 0; // the references the check looked up
    std::vector<MissingItem> missing;
    bool ready() const { return missing.empty(); }
};

struct ReadyAnswer {
    DriveFolders folders;           // the drive roots the check used
    std::vector<GigReadiness> gigs; // in the order asked, else by path
};

/// The gigs at `gigs` (every known gig that is not missing, when empty).
/// Throws Error NotInLibrary for a path the library does not know.
ReadyAnswer readiness(Database& db, const OnlineVolumes& online,
                      const std::vector<std::filesystem::path>& gigs,
                      const CheckOptions& options = {});

} // namespace relinkor::library
