/*
 * Lists each root with its disk's presence, its files by state and the last scan. The mounted
 * volumes, the known volumes and the disk names are read once before the loop and matched to each
 * root there. With --check the database is tested before anything is listed, and one that fails is
 * replaced first, so the listing then describes the rebuilt library while the status stays a
 * failure. Text is written root by root; JSON is collected and printed once at the end.
 */
#include "cli/library/LibraryStatusCommand.h"

#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/JsonText.h"
#include "cli/JsonValue.h"
#include "cli/library/LibrarySupport.h"
#include "core/backups/BackupStamp.h"
#include "core/library/FileState.h"
#include "core/library/LibraryRoots.h"
#include "core/library/PlaceOfRoot.h"
#include "core/library/ScanSession.h"
#include "core/library/VolumeNames.h"
#include "core/view/PrintableText.h"

#include <map>
#include <optional>

namespace relinkor::cli {
namespace {

// Sums the root's files by state over both tables. UNION ALL keeps equal rows and += joins them: 3
// missing gigs and 3 missing drive files give two identical rows and a count of 6, where a plain
// UNION would drop one and give 3. A state without files has no entry.
std::map<std::string, std::size_t> countsOf(library::Database& db, std::int64_t rootId) {
    std::map<std::string, std::size_t> counts;
    auto rows = db.prepare("SELECT state, count(*) FROM ups_file WHERE root_id = ?1 GROUP BY state "
                           "UNION ALL SELECT state, count(*) FROM drive_file WHERE root_id = ?1 "
                           "GROUP BY state");
    // ?1 stands twice in the query but is one parameter, so a single bind fills both halves.
    rows.bind(1, rootId);
    while (rows.step()) {
        counts[rows.text(0)] += static_cast<std::size_t>(rows.integer(1));
    }
    return counts;
}

// Walks kFileStates rather than the map, so every state in that list becomes a member, with 0
// where the root has no such file.
std::string jsonCounts(const std::map<std::string, std::size_t>& counts) {
    JsonObject object;
    for (const auto state : library::kFileStates) {
        const auto found = counts.find(std::string(library::fileStateWord(state)));
        object.addNumber(library::fileStateWord(state), found != counts.end() ? found->second : 0);
    }
    return object.str();
}

// max() over an empty table still gives one row, holding NULL, so it is the null test that tells
// that no scan has ended.
std::optional<std::int64_t> lastScan(library::Database& db) {
    auto rows = db.prepare("SELECT max(ended_at) FROM scan");
    return rows.step() && !rows.isNull(0) ? std::optional<std::int64_t>(rows.integer(0))
                                          : std::nullopt;
}

/// The name the user gave the disk `volumeId`, if any.
std::optional<std::string> diskNameOf(const std::vector<library::KnownVolume>& known,
                                      const library::VolumeNames& names, std::int64_t volumeId) {
    for (const auto& volume : known) {
        if (volume.id == volumeId) {
            // The names are looked up by the volume's key, not by its database id, so the id must
            // first be found among the known volumes. An unknown id gives no name.
            return library::nameOf(names, volume.seen.key);
        }
    }
    return std::nullopt;
}

/// The moment of a scan as the user reads it: local date and time to the second.
std::string scanTimeText(std::int64_t seconds) {
    return localTimeText(BackupTime(std::chrono::seconds(seconds)));
}

} // namespace

LibraryStatusCommand::LibraryStatusCommand()
    : Command("status", "Show the library's roots, whether their disks are online, their files "
                        "by state, and the last scan") {}

void LibraryStatusCommand::defineArguments(CLI::App& command) {
    command.add_flag("--check", check_,
                     "Check the database first (quick_check); one that fails is moved aside and "
                     "built again by the next scan");
    json_.addTo(command, "Print the status as one JSON array of one object");
}

int LibraryStatusCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return work(out, err); });
}

int LibraryStatusCommand::work(std::ostream& out, std::ostream& err) {
    // Held in an optional because moveAsideAndRebuild takes it in that form; everything below then
    // works on the database it holds afterwards.
    std::optional<library::Database> db(openUserLibrary());
    int status = kExitSuccess;
    if (check_) {
        const auto findings = db->check();
        if (!findings.empty()) {
            // The path is taken while db still holds the database that failed. The message names
            // this file, where it was moved to, and the first finding only.
            const auto file = db->file();
            const auto aside = library::moveAsideAndRebuild(db);
            err << errorLine({}, Error(ErrorId::LibraryMovedAside,
                                       {file.string(), {}, {}, {aside.string(), findings.front()}})
                                     .what())
                << '\n';
            status = kExitFailure;
        }
    }
    std::error_code tableError;
    const auto mounted = library::mountedVolumes(tableError);
    // Has to follow the check: volume ids read from a database that was then replaced need not
    // match the roots listed below.
    const auto known = library::knownVolumes(*db);
    const auto names = library::readVolumeNames(library::volumeNamesFile());
    std::vector<std::string> roots;
    for (const auto& root : library::libraryRoots(*db)) {
        const bool online = library::scanPlaceOf(root, mounted, known).online;
        const auto diskName = diskNameOf(known, names, root.volumeId);
        const auto counts = countsOf(*db, root.id);
        if (json_.given()) {
            roots.push_back(JsonObject()
                                .add("path", jsonPath(root.path))
                                .addText("role", library::rootRoleWord(root.role))
                                .addBool("online", online)
                                .addBool("complete", root.scanComplete)
                                .add("files", jsonCounts(counts))
                                .add("volume_name", diskName ? jsonString(*diskName) : "null")
                                .str());
            continue;
        }
        out << printableText(root.path.u8string()) << '\t' << library::rootRoleWord(root.role)
            << '\t' << (online ? "online" : "offline") << '\t'
            << (root.scanComplete ? "complete" : "not complete");
        // Unlike the JSON, the text shows only states that have files, in the map's alphabetical
        // order, so the number of columns differs from root to root.
        for (const auto& [state, count] : counts) {
            out << '\t' << count << ' ' << state;
        }
        if (diskName) {
            out << "\tdisk " << printableText(*diskName);
        }
        out << '\n';
    }
    const auto last = lastScan(*db);
    // JSON gives the last scan as the stored seconds or null; the text gives local time or
    // "never".
    if (json_.given()) {
        json_.print(out, JsonObject()
                             .add("roots", jsonArray(roots))
                             .add("last_scan", last ? std::to_string(*last) : "null")
                             .str());
    } else {
        out << "last scan\t" << (last ? scanTimeText(*last) : std::string("never")) << '\n';
    }
    return status;
}

} // namespace relinkor::cli
