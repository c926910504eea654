#pragma once
// `library uses NAME [--song]`: every gig, memory and Disk Link Style that
// uses the style file (or the song) NAME, as the drive check would look it
// up: the name in any letter case, ".STL" (".MID") after it or not. A gig
// whose disk is not mounted is answered from its last scan.

#include "core/library/GigPlace.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace relinkor::library {

class Database;
class OnlineVolumes;

struct GigUse {
    GigPlace gig;
    std::vector<std::size_t> memories;       // record indexes, in order
    std::vector<std::size_t> diskLinkStyles; // entry indexes, in order (styles only)
};

struct UsesAnswer {
    std::vector<GigUse> gigs; // by path
    /// How many of them are known only from an earlier scan.
    std::size_t offline() const;
};

UsesAnswer usesOf(Database& db, const OnlineVolumes& online, std::string_view name, bool song);

} // namespace relinkor::library
