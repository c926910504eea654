#pragma once
// The roots a mounted disk brings back: those the last scan recorded
// offline whose volume is mounted now. The Library window rescans them when
// a disk is mounted, which clears their offline marks.

#include <cstdint>
#include <vector>

namespace relinkor::library {

class Database;
class OnlineVolumes;

/// The roots of `db` recorded "offline" whose volume `online` finds mounted, by id.
std::vector<std::int64_t> rootsBackOnline(Database& db, const OnlineVolumes& online);

} // namespace relinkor::library
