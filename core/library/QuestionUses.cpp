/*
 * Finds the gigs that use a style or song name and the places in them where it stands. usesOf()
 * turns the name into the ids the library stores for it, then builds one query for a song or two
 * for a style. collect() merges their rows into a map keyed by gig file, so a gig found through
 * both its memories and its Disk Link Styles becomes one entry. The map is then flattened and
 * sorted by path.
 */
#include "core/library/QuestionUses.h"

#include "core/format/LinkCode.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/NameIds.h"
#include "core/library/OnlineVolumes.h"

#include <algorithm>
#include <map>

namespace relinkor::library {
namespace {

/// Adds to `uses` the entries `sql` finds: kGigColumns, then an index.
void collect(Database& db, const OnlineVolumes& online, const std::string& sql,
             std::map<std::int64_t, GigUse>& uses, bool diskLinkStyles) {
    auto rows = db.prepare(sql);
    while (rows.step()) {
        // The lookup creates an empty entry for a gig met for the first time. A file id of 0 marks
        // it as not yet filled, so the place is built once, however many rows or queries name the
        // gig.
        GigUse& use = uses[rows.integer(0)];
        if (use.gig.file == 0) {
            use.gig = gigPlaceAt(rows, 0, online);
        }
        // The index is the column right after the gig columns. The rows arrive ordered by it,
        // which keeps each list ascending.
        const auto index = static_cast<std::size_t>(rows.integer(kGigColumnCount));
        (diskLinkStyles ? use.diskLinkStyles : use.memories).push_back(index);
    }
}

} // namespace

std::size_t UsesAnswer::offline() const {
    return static_cast<std::size_t>(
        std::count_if(gigs.begin(), gigs.end(), [](const GigUse& use) { return !use.gig.online; }));
}

UsesAnswer usesOf(Database& db, const OnlineVolumes& online, std::string_view name, bool song) {
    // The name itself does not enter the later queries, just this list of ids. An empty list means
    // the library stores no such name, and the answer is then empty.
    const std::string ids = nameIdsOf(db, withoutExtension(name, song ? ".MID" : ".STL"));
    UsesAnswer answer;
    if (ids.empty()) {
        return answer;
    }
    const std::string gigs = "SELECT " + std::string(kGigColumns) + ", ";
    const std::string from = " FROM " + std::string(kGigRows);
    std::map<std::int64_t, GigUse> uses;
    if (song) {
        collect(db, online,
                gigs + "m.idx" + from + " JOIN memory m ON m.content_id = f.content_id " +
                    "WHERE m.song IN (" + ids + ") ORDER BY f.id, m.idx",
                uses, false);
    } else {
        // Memories whose style link is kInternalStyle are left out even when the name matches,
        // since they do not take the style from a drive.
        collect(db, online,
                gigs + "m.idx" + from + " JOIN memory m ON m.content_id = f.content_id " +
                    "WHERE m.style IN (" + ids + ") AND m.style_link != " +
                    std::to_string(link::kInternalStyle) + " ORDER BY f.id, m.idx",
                uses, false);
        collect(db, online,
                gigs + "d.idx" + from + " JOIN dls d ON d.content_id = f.content_id " +
                    "WHERE d.name IN (" + ids + ") ORDER BY f.id, d.idx",
                uses, true);
    }
    // The map is local and not read again, so its entries can be moved out.
    for (auto& [file, use] : uses) {
        answer.gigs.push_back(std::move(use));
    }
    std::sort(answer.gigs.begin(), answer.gigs.end(),
              [](const GigUse& a, const GigUse& b) { return a.gig.path < b.gig.path; });
    return answer;
}

} // namespace relinkor::library
