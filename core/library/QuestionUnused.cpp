/*
 * Lists the drive files that no known gig links to, with their total size and the reasons why the
 * list may be too long or too short. unusedFiles() walks the drive files and asks UseCheck whether
 * a memory or Disk Link Style uses the stem on that root's drive, remembering the answer by stem,
 * drive and kind. Files without a user get their path and volume filled in and are sorted. Two
 * further queries then count the gigs known from an earlier scan and collect the roots that were
 * not fully seen.
 */
#include "core/library/QuestionUnused.h"

#include "core/drives/FolderIndex.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/NameIds.h"
#include "core/library/OnlineVolumes.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace relinkor::library {
namespace {

/// A memory (or Disk Link Style) of a gig that is known, not missing.
constexpr std::string_view kKnownContent =
    "EXISTS (SELECT 1 FROM ups_file f WHERE f.content_id = {}.content_id AND "
    "f.state != 'missing')";

// Puts the table alias in place of the braces, so known("m") compares f.content_id with
// m.content_id. Only the first pair is replaced, so the template must hold exactly one.
std::string known(std::string_view alias) {
    std::string text(kKnownContent);
    text.replace(text.find("{}"), 2, alias);
    return text;
}

/// Whether a known gig links a name to a drive: one statement for each way
/// of using it, prepared once for every drive file asked of.
class UseCheck {
public:
    explicit UseCheck(Database& db)
        : names_(db), styles_(db.prepare("SELECT 1 FROM memory m WHERE m.style = ?1 AND "
                                         "m.style_link = ?2 AND " +
                                         known("m") + " LIMIT 1")),
          entries_(db.prepare("SELECT 1 FROM dls d WHERE d.name = ?1 AND d.link = ?2 AND " +
                              known("d") + " LIMIT 1")),
          songs_(db.prepare("SELECT 1 FROM memory m WHERE m.song = ?1 AND m.midi_link = ?2 AND " +
                            known("m") + " LIMIT 1")) {}

    // One name can have several ids, and a hit on one of them is enough. A style file counts as
    // used through a memory's style or a Disk Link Style entry, while a song file is looked for
    // among the memories' songs alone. The link must equal `target`: a gig that links the same
    // name to another drive does not make this file used.
    bool isUsed(std::string_view name, LinkCode target, bool song) {
        for (const auto id : names_.idsOf(name)) {
            if (song ? found(songs_, id, target)
                     : found(styles_, id, target) || found(entries_, id, target)) {
                return true;
            }
        }
        return false;
    }

private:
    // The reset comes first because a hit leaves the statement standing on its row, and SQLite
    // refuses to bind to a statement that has not been reset.
    static bool found(Statement& statement, std::int64_t name, LinkCode target) {
        statement.reset();
        statement.bind(1, name).bind(2, std::int64_t{target});
        return statement.step();
    }

    NameLookup names_;
    Statement styles_;
    Statement entries_;
    Statement songs_;
};

// Either sign is enough, a volume that is not online now or a file state stored as offline, and a
// gig with both is counted once.
std::size_t gigsFromEarlierScan(Database& db, const OnlineVolumes& online) {
    auto rows = db.prepare("SELECT r.volume_id, f.state FROM ups_file f JOIN root r ON r.id = "
                           "f.root_id WHERE f.content_id IS NOT NULL AND f.state != 'missing'");
    std::size_t count = 0;
    while (rows.step()) {
        count += (!online.online(rows.integer(0)) || rows.text(1) == "offline") ? 1 : 0;
    }
    return count;
}

// `target` narrows the drive roots only. Gig roots are reported whatever the target, because a gig
// in any of them could be the user of a file. Each root gets one reason, the first that applies:
// an unmounted root whose scan was also incomplete is reported as "offline".
std::vector<RootGap> gapsOf(Database& db, const OnlineVolumes& online,
                            std::optional<LinkCode> target) {
    auto rows = db.prepare("SELECT path, role, target, volume_id, scan_complete, "
                           "coalesce(state, '') FROM root ORDER BY path");
    std::vector<RootGap> gaps;
    while (rows.step()) {
        const std::string role = rows.text(1);
        if (role == "drive" && target && rows.integer(2) != *target) {
            continue;
        }
        const std::string why = !online.online(rows.integer(3)) ? "offline"
                                : rows.text(5) == "unreadable"  ? "unreadable"
                                : rows.integer(4) == 0          ? "incomplete"
                                                                : "";
        if (!why.empty()) {
            gaps.push_back(RootGap{rows.bytes(0), role, why});
        }
    }
    return gaps;
}

} // namespace

UnusedAnswer unusedFiles(Database& db, const OnlineVolumes& online,
                         std::optional<LinkCode> target) {
    UnusedAnswer answer;
    auto rows = db.prepare(
        "SELECT df.name, df.rel_path, coalesce(df.size, 0), r.path, r.rel_path, r.target, v.id, "
        "v.key FROM drive_file df JOIN root r ON r.id = df.root_id JOIN volume v ON v.id = "
        "r.volume_id WHERE r.role = 'drive' AND df.state != 'missing' AND (?1 < 0 OR r.target = "
        "?1)");
    // -1 switches the target condition off, so the files of all drive roots are read.
    rows.bind(1, target ? std::int64_t{*target} : std::int64_t{-1});
    // A name's answer for one drive, asked once however many folders hold it.
    std::map<std::tuple<std::string, LinkCode, bool>, bool> asked;
    UseCheck uses(db);
    while (rows.step()) {
        UnusedDriveFile file;
        file.name = rows.bytes(0);
        file.target = static_cast<LinkCode>(rows.integer(5));
        file.song = !isStyleFileName(file.name);
        const std::string stem(stemOf(file.name));
        // The stem stands for the file, so WALTZ.MID in two folders of one drive is asked about
        // once. The song flag keeps WALTZ.STL apart from it, as the two have different users.
        const auto key = std::make_tuple(stem, file.target, file.song);
        auto found = asked.find(key);
        if (found == asked.end()) {
            found = asked.emplace(key, uses.isUsed(stem, file.target, file.song)).first;
        }
        if (found->second) {
            continue;
        }
        // The path is worked out after the check so that used files cost nothing more. A file
        // without a stored size counts as 0 in `bytes`.
        const std::int64_t volume = rows.integer(6);
        file.size = static_cast<std::uint64_t>(rows.integer(2));
        file.path = online.pathOf(volume, rows.bytes(3), rows.bytes(4), rows.bytes(1));
        file.volume = rows.text(7);
        file.online = online.online(volume);
        answer.bytes += file.size;
        answer.files.push_back(std::move(file));
    }
    // The query cannot give this order, because the path comes from OnlineVolumes and not from a
    // column.
    std::sort(answer.files.begin(), answer.files.end(),
              [](const UnusedDriveFile& a, const UnusedDriveFile& b) { return a.path < b.path; });
    answer.gigsFromEarlierScan = gigsFromEarlierScan(db, online);
    answer.gaps = gapsOf(db, online, target);
    return answer;
}

} // namespace relinkor::library
