#pragma once
// Where a gig (a UPS file the library knows) is: its path now (or where it
// was, when its disk is not mounted), its disk, and what its last scan
// found. Every question names its gigs by this.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace relinkor::library {

class Database;
class OnlineVolumes;
class Statement;

struct GigPlace {
    std::int64_t file = 0;    // the ups_file row
    std::int64_t content = 0; // what it held at its last read; 0 for none
    std::string path;         // where it is now, or was
    std::string volume;       // the volume's key
    bool online = false;      // its volume is mounted now
    std::string state;        // "offline" when not online, else its last scan's state
    std::int64_t lastSeenAt = 0;
};

/// The columns gigPlaceAt() reads, and the rows they come from (ups_file f,
/// root r, volume v).
inline constexpr std::string_view kGigColumns =
    "f.id, coalesce(f.content_id, 0), r.path, r.rel_path, f.rel_path, v.id, v.key, f.state, "
    "coalesce(f.last_seen_at, 0)";
inline constexpr std::string_view kGigRows =
    "ups_file f JOIN root r ON r.id = f.root_id JOIN volume v ON v.id = r.volume_id";
/// How many columns kGigColumns has.
inline constexpr int kGigColumnCount = 9;

/// The gig of the row `row` is on, reading kGigColumns from `first` on.
GigPlace gigPlaceAt(const Statement& row, int first, const OnlineVolumes& online);

/// The gig the library knows at `path` (made absolute). Throws Error
/// NotInLibrary.
GigPlace gigAt(Database& db, const OnlineVolumes& online, const std::filesystem::path& path);

} // namespace relinkor::library
