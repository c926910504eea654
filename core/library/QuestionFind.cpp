/*
 * Selects memories together with their gigs and names, either those a query finds or all of them
 * with the facts the matcher needs. Both ways share the same columns, and foundAt reads them by
 * position. Answers to a query are then sorted by the gigs' present paths, and gigPathsOf reduces
 * them to one entry per gig.
 */
#include "core/library/QuestionFind.h"

#include "core/library/LibraryDatabase.h"
#include "core/library/OnlineVolumes.h"
#include "core/library/QuerySql.h"

#include <algorithm>
#include <map>
#include <set>

namespace relinkor::library {
namespace {

/// The memories' columns after kGigColumns, and their rows.
constexpr std::string_view kMemoryColumns =
    ", m.idx, np.text, ns.text, ng.text, m.style_link, m.midi_link, m.tempo, r.path, f.rel_path, "
    "coalesce(v.label, '')";
// These joins give one row per memory of a gig, and a memory shows up only if all three of its
// name ids exist in the name table.
constexpr std::string_view kMemoryRows =
    " JOIN memory m ON m.content_id = f.content_id JOIN name np ON np.id = m.perf "
    "JOIN name ns ON ns.id = m.style JOIN name ng ON ng.id = m.song";
constexpr std::string_view kMemoryOrder = " ORDER BY f.id, m.idx";
/// The same rows from the memories a condition narrows them to: those
/// first, then their gigs (SQLite would otherwise walk every gig's memories
/// for a name found in any of three columns).
constexpr std::string_view kNarrowedRows =
    " hit CROSS JOIN memory m ON m.content_id = hit.content_id AND m.idx = hit.idx "
    "CROSS JOIN ups_file f ON f.content_id = m.content_id JOIN root r ON r.id = f.root_id "
    "JOIN volume v ON v.id = r.volume_id JOIN name np ON np.id = m.perf "
    "JOIN name ns ON ns.id = m.style JOIN name ng ON ng.id = m.song";

// Reads by position in the order of kMemoryColumns, so a column added or moved there must be
// matched here. The last three columns are left for memoryFactsOf.
FoundMemory foundAt(const Statement& row, const OnlineVolumes& online) {
    FoundMemory found;
    found.gig = gigPlaceAt(row, 0, online);
    int at = kGigColumnCount;
    found.memory = static_cast<std::size_t>(row.integer(at++));
    found.perf = row.text(at++);
    found.style = row.text(at++);
    found.song = row.text(at++);
    found.styleLink = static_cast<LinkCode>(row.integer(at++));
    found.midiLink = static_cast<LinkCode>(row.integer(at++));
    found.tempo = static_cast<int>(row.integer(at++));
    return found;
}

std::string selectMemories(std::string_view where) {
    return "SELECT " + std::string(kGigColumns) + std::string(kMemoryColumns) + " FROM " +
           std::string(kGigRows) + std::string(kMemoryRows) + " WHERE " + std::string(where) +
           std::string(kMemoryOrder);
}

std::string selectMemories(const SqlCondition& condition) {
    // Without a name term to start from, the rows are found from the gigs.
    if (condition.memoryRows.empty()) {
        return selectMemories(condition.where);
    }
    // The subquery takes its alias "hit" from the start of kNarrowedRows, and CROSS JOIN keeps
    // SQLite from changing the join order. `where` is still applied in full, since `memoryRows`
    // may hold more than the matches: for "perf:intro tempo:90..120" it knows nothing of the
    // tempo.
    return "SELECT " + std::string(kGigColumns) + std::string(kMemoryColumns) + " FROM (" +
           condition.memoryRows + ")" + std::string(kNarrowedRows) + " WHERE " + condition.where +
           std::string(kMemoryOrder);
}

void sortByPath(std::vector<FoundMemory>& memories) {
    // Stable, so memories of one gig keep the order by index that the SQL gave them, and gigs with
    // equal paths stay in order of file id.
    std::stable_sort(
        memories.begin(), memories.end(),
        [](const FoundMemory& a, const FoundMemory& b) { return a.gig.path < b.gig.path; });
}

} // namespace

FindAnswer findMemories(Database& db, const OnlineVolumes& online, const Query& query) {
    const SqlCondition condition = sqlConditionOf(query, online.ids());
    // A gig: or volume: term calls the relinkor functions, so addQueryFunctions must have run on
    // this connection or the statement cannot be prepared.
    auto rows = db.prepare(selectMemories(condition));
    bindCondition(rows, condition);
    FindAnswer answer;
    while (rows.step()) {
        answer.memories.push_back(foundAt(rows, online));
    }
    sortByPath(answer.memories);
    return answer;
}

GigPaths gigPathsOf(const FindAnswer& answer) {
    GigPaths paths;
    std::set<std::int64_t> seen;
    for (const auto& found : answer.memories) {
        // A gig appears once for each memory found, but counts once: three memories of one offline
        // gig add 1 to `offline`.
        if (!seen.insert(found.gig.file).second) {
            continue;
        }
        // A gig missing from a mounted disk has no usable path either, so it is counted with the
        // offline ones.
        if (found.gig.online && found.gig.state != "missing") {
            paths.paths.push_back(found.gig.path);
        } else {
            ++paths.offline;
        }
    }
    return paths;
}

std::vector<std::pair<FoundMemory, MemoryFacts>> memoryFactsOf(Database& db,
                                                               const OnlineVolumes& online) {
    // Collected in one pass and grouped by content, because gigs with the same content share these
    // names.
    std::map<std::int64_t, std::vector<std::string>> dlsNames;
    auto dls = db.prepare("SELECT d.content_id, n.text FROM dls d JOIN name n ON n.id = d.name");
    while (dls.step()) {
        dlsNames[dls.integer(0)].push_back(dls.text(1));
    }
    std::vector<std::pair<FoundMemory, MemoryFacts>> all;
    auto rows = db.prepare(selectMemories("1"));
    while (rows.step()) {
        FoundMemory found = foundAt(rows, online);
        MemoryFacts facts;
        facts.perf = found.perf;
        facts.style = found.style;
        facts.song = found.song;
        facts.styleLink = found.styleLink;
        facts.midiLink = found.midiLink;
        facts.tempo = found.tempo;
        // kMemoryColumns puts seven columns before r.path: the index, three names, two links and
        // the tempo. The path below the root and the label follow it.
        constexpr int kRootPath = kGigColumnCount + 7;
        // Built from the stored paths rather than the present mount point, because the SQL
        // condition gives relinkor_gig_glob the same two columns.
        facts.gigPath = gigPathOf(rows.bytes(kRootPath), rows.bytes(kRootPath + 1));
        facts.volumeTexts = {found.gig.volume, rows.text(kRootPath + 2)};
        facts.state = found.gig.state;
        // Content without Disk Link Styles gets an empty list.
        facts.dlsNames = dlsNames[found.gig.content];
        // Moved last, after the facts have taken their copies from `found`.
        all.emplace_back(std::move(found), std::move(facts));
    }
    return all;
}

} // namespace relinkor::library
