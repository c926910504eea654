#pragma once
// `library find QUERY`: the memories of every known gig that meet a query
// (Query.h), and the gigs that hold them.

#include "core/format/LinkCode.h"
#include "core/library/GigPlace.h"
#include "core/library/Query.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace relinkor::library {

class Database;
class OnlineVolumes;

struct FoundMemory {
    GigPlace gig;
    std::size_t memory = 0; // the record's index
    std::string perf;       // the names as a window shows them
    std::string style;
    std::string song;
    LinkCode styleLink = 0;
    LinkCode midiLink = 0;
    int tempo = 0;
};

struct FindAnswer {
    std::vector<FoundMemory> memories; // by gig path, then memory
};

/// The memories that meet `query`. Call addQueryFunctions(db) once before.
FindAnswer findMemories(Database& db, const OnlineVolumes& online, const Query& query);

/// The paths of the gigs of `answer` that can be opened now (on a mounted
/// volume, not missing), each once, and how many gigs matched but cannot.
struct GigPaths {
    std::vector<std::string> paths;
    std::size_t offline = 0;
};
GigPaths gigPathsOf(const FindAnswer& answer);

/// Every memory of every known gig with its facts, by the same keys as
/// FoundMemory (gig file, memory): what a filter matches in memory.
std::vector<std::pair<FoundMemory, MemoryFacts>> memoryFactsOf(Database& db,
                                                               const OnlineVolumes& online);

} // namespace relinkor::library
