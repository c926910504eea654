#pragma once
// A query (Query.h) as a condition of SQL over the library's tables, with
// the same meaning as its matcher over one memory's facts. The condition
// speaks of the rows `m` (memory), `f` (ups_file), `r` (root) and `v`
// (volume); its texts are parameters, never part of the statement.

#include "core/library/Query.h"

#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace relinkor::library {

class Database;
class Statement;

struct SqlCondition {
    std::string where; // "1" for a query without terms
    /// A SELECT of (content_id, idx) holding every memory `where` can match,
    /// found through the name indexes (a name term that is not negated);
    /// empty when no term narrows the memories so.
    std::string memoryRows;
    std::vector<std::variant<std::int64_t, std::string>> parameters; // ?1, ?2, ... in order
};

/// The condition for `query`; a gig on none of `onlineVolumes` has the state
/// "offline" whatever its last scan found.
SqlCondition sqlConditionOf(const Query& query, const std::set<std::int64_t>& onlineVolumes);

/// Binds the condition's parameters from ?`first` on.
void bindCondition(Statement& statement, const SqlCondition& condition, int first = 1);

/// The gig's path as a query's gig: sees it: the root's path and the path
/// below it joined.
std::string gigPathOf(const std::string& rootPath, const std::string& relPath);

/// Adds the functions the conditions call (relinkor_fold, relinkor_gig_glob)
/// to `db`'s connection; once per connection is enough.
void addQueryFunctions(Database& db);

} // namespace relinkor::library
