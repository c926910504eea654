#pragma once
// `library copies FILE`: the gigs that hold the same bytes as FILE, and
// those with the same memories (names and tempos) but other links,
// equalizer or Disk Link Styles, each compared with FILE in the compare's
// words when its disk is mounted.

#include "core/compare/UpsCompare.h"
#include "core/library/GigPlace.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace relinkor::library {

class Database;
class OnlineVolumes;

struct NearCopy {
    GigPlace gig;
    /// False when the gig could not be read now (offline, missing, or
    /// unreadable: `reason`); its differences are then not known.
    bool compared = false;
    std::string reason;
    UpsComparison comparison; // FILE as A, the gig as B
};

struct CopiesAnswer {
    std::vector<GigPlace> sameBytes; // by path, FILE itself left out
    std::vector<NearCopy> near;      // by path
};

/// FILE is read as every reading command reads it (its shared lock, waiting
/// up to `lockWait`). Throws UpsError when it cannot be read.
CopiesAnswer copiesOf(Database& db, const OnlineVolumes& online, const std::filesystem::path& file,
                      std::chrono::milliseconds lockWait);

} // namespace relinkor::library
