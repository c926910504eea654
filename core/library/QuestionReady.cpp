/*
 * Tells, for a set of gigs, which linked styles and songs the drive check cannot find, and where
 * else in the library a file of that name lies. readiness() turns the asked paths, or the whole
 * library, into gig places and runs checkDrives() on their stored tables against stored folder
 * listings instead of the disks. Problems whose name can be searched go on to Elsewhere, which
 * queries the drive files. Check results are shared by content id and searches by name and kind,
 * so copies of a gig and repeated names cost no second run.
 */
#include "core/library/QuestionReady.h"

#include "core/drives/FolderIndex.h"
#include "core/drives/FolderListings.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/OnlineVolumes.h"
#include "core/library/StoredListings.h"
#include "core/library/StoredTable.h"
#include "core/text/TextMatch.h"

#include <algorithm>
#include <map>

namespace relinkor::library {
namespace {

// Rows without a content id are left out, so a gig that was never read reaches readiness() only
// through a path the caller named.
std::vector<GigPlace> everyGig(Database& db, const OnlineVolumes& online) {
    auto rows = db.prepare("SELECT " + std::string(kGigColumns) + " FROM " + std::string(kGigRows) +
                           " WHERE f.content_id IS NOT NULL AND f.state != 'missing'");
    std::vector<GigPlace> gigs;
    while (rows.step()) {
        gigs.push_back(gigPlaceAt(rows, 0, online));
    }
    std::sort(gigs.begin(), gigs.end(),
              [](const GigPlace& a, const GigPlace& b) { return a.path < b.path; });
    return gigs;
}

/// Whether a drive file `name` is what `reference` looks for, in any letter case.
bool bearsName(const std::string& name, const FileReference& reference) {
    // A song is compared by the file's stem, with style files ruled out: for a song WALTZ,
    // WALTZ.MID fits and WALTZ.STL does not. Other references must equal the whole file name.
    if (reference.kind == ItemKind::MidiSong) {
        return !isStyleFileName(name) && sameNameIgnoringCase(stemOf(name), reference.name);
    }
    return sameNameIgnoringCase(name, reference.name);
}

/// Where the library's drive files of a name lie, asked once a name and
/// kind however many gigs lack it, through one statement.
class Elsewhere {
public:
    // In the query, ?1 is the case key of the name and ?2 is 1 for a song. '/' is the character
    // right after '.', so for a key K the range between "K." and "K/" holds the keys that begin
    // with K and a dot, whatever the extension. That lets style files in too, which is why
    // lookUp() passes each row through bearsName().
    Elsewhere(Database& db, const OnlineVolumes& online)
        : online_(online),
          rows_(db.prepare(
              "SELECT df.name, df.rel_path, r.path, r.rel_path, r.target, v.id, v.key FROM "
              "drive_file df JOIN root r ON r.id = df.root_id JOIN volume v ON v.id = "
              "r.volume_id WHERE df.state != 'missing' AND (df.name_key = ?1 OR (?2 AND "
              "df.name_key > ?1 || '.' AND df.name_key < ?1 || '/')) ORDER BY r.path, "
              "df.rel_path")) {}

    // The kind is part of the key because a song and a style of the same name are matched by
    // different rules. An empty result is kept as well, so a name found nowhere is not queried
    // again. The returned reference stays valid as long as this object, since std::map keeps its
    // nodes in place and nothing is erased.
    const std::vector<FoundElsewhere>& of(const FileReference& reference) {
        const bool song = reference.kind == ItemKind::MidiSong;
        const auto key = std::make_pair(song, reference.name);
        auto known = found_.find(key);
        if (known == found_.end()) {
            known = found_.emplace(key, lookUp(reference)).first;
        }
        return known->second;
    }

private:
    std::vector<FoundElsewhere> lookUp(const FileReference& reference) {
        // The key of the name, or of the stem and any extension.
        rows_.reset();
        rows_.bind(1, nameCaseKey(reference.name))
            .bind(2, std::int64_t{reference.kind == ItemKind::MidiSong ? 1 : 0});
        std::vector<FoundElsewhere> found;
        while (rows_.step()) {
            if (!bearsName(rows_.bytes(0), reference)) {
                continue;
            }
            const std::int64_t volume = rows_.integer(5);
            found.push_back(FoundElsewhere{
                online_.pathOf(volume, rows_.bytes(2), rows_.bytes(3), rows_.bytes(1)),
                static_cast<LinkCode>(rows_.integer(4)), rows_.text(6), online_.online(volume)});
        }
        return found;
    }

    const OnlineVolumes& online_;
    Statement rows_;
    std::map<std::pair<bool, std::string>, std::vector<FoundElsewhere>> found_;
};

// Problems with these two results are still listed as missing, but with an empty `elsewhere`.
bool worthLookingFor(CheckResult result) {
    return result != CheckResult::NotAFileName && result != CheckResult::NoSuchDrive;
}

} // namespace

ReadyAnswer readiness(Database& db, const OnlineVolumes& online,
                      const std::vector<std::filesystem::path>& gigs, const CheckOptions& options) {
    std::vector<GigPlace> places;
    if (gigs.empty()) {
        places = everyGig(db, online);
    } else {
        for (const auto& path : gigs) {
            places.push_back(gigAt(db, online, path));
        }
    }
    StoredListings listings = storedListings(db, online);
    FolderListings kept(listings.files);
    const ReadDriveFolders folders(listings.folders, kept);

    ReadyAnswer answer;
    answer.folders = listings.folders;
    // A content is checked once, however many copies hold it.
    std::map<std::int64_t, GigReadiness> byContent;
    Elsewhere lookedFor(db, online);
    StoredTables tables(db);
    for (auto& place : places) {
        auto known = byContent.find(place.content);
        if (known == byContent.end() && place.content == 0) {
            // Never read: nothing is known of what it uses.
            known = byContent.emplace(0, GigReadiness{}).first;
        }
        if (known == byContent.end()) {
            // Three copies of one content make one checkDrives() call and three entries in the
            // answer. `checked` counts all items of the report, the found ones too.
            const DriveCheckReport report = checkDrives(tables.of(place.content), folders, options);
            GigReadiness checked;
            checked.checked = report.items.size();
            for (const CheckedItem& item : report.items) {
                if (isProblem(item.result)) {
                    MissingItem missing{item, {}};
                    if (worthLookingFor(item.result)) {
                        missing.elsewhere = lookedFor.of(item.reference);
                    }
                    checked.missing.push_back(std::move(missing));
                }
            }
            known = byContent.emplace(place.content, std::move(checked)).first;
        }
        // The cached result is copied, not moved, because a later gig with the same content needs
        // it again. The next line empties `place`, so place.content has to be read before it.
        GigReadiness readiness = known->second;
        readiness.gig = std::move(place);
        answer.gigs.push_back(std::move(readiness));
    }
    return answer;
}

} // namespace relinkor::library
