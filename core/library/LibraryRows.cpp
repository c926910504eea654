/*
 * Turns the library's tables into the plain rows a window shows, each public function running its
 * own queries and returning a finished list or table. Usage counts and readiness share one path:
 * wantedByContent works out which files each content would load, storedDriveFiles lists what the
 * drive roots hold, and the two meet on FileKey. Copies are found by grouping files on their
 * content and contents on their names' fingerprint. Memories belong to a content and not to a
 * file, so files with the same content share one reading.
 */
#include "core/library/LibraryRows.h"

#include "core/drives/FolderIndex.h"
#include "core/format/PerformanceTable.h"
#include "core/format/TextCodec.h"
#include "core/format/TrimSpaces.h"
#include "core/library/LibraryDatabase.h"
#include "core/styles/StyleFileName.h"
#include "core/text/TextMatch.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace relinkor::library {
namespace {

// Keeps a NULL apart from a stored 0, which integer() alone would not make visible to the caller.
std::optional<std::int64_t> optionalInteger(const Statement& row, int column) {
    if (row.isNull(column)) {
        return std::nullopt;
    }
    return row.integer(column);
}

// Appending an empty path would add a separator ("/media/usb" would become "/media/usb/"), so an
// empty lower part gives the root alone.
fs::path joinedPath(const std::string& root, const std::string& below) {
    return below.empty() ? fs::path(root) : fs::path(root) / fs::path(below);
}

LinkCode linkOf(std::int64_t value) {
    return static_cast<LinkCode>(value);
}

/// A file a gig's memories would load: its kind, its drive and its name's
/// case key (the drive check's matching).
using FileKey = std::tuple<bool, LinkCode, std::string>;

// The key is what gets compared; the name keeps its own spelling for showing.
struct Wanted {
    FileKey key;
    std::string name;
};

/// The raw bytes of every name, by id.
std::unordered_map<std::int64_t, std::string> rawNames(Database& db) {
    std::unordered_map<std::int64_t, std::string> raw;
    auto rows = db.prepare("SELECT id, raw FROM name");
    while (rows.step()) {
        raw.emplace(rows.integer(0), rows.bytes(1));
    }
    return raw;
}

// Only the bytes before the first NUL count, so spaces followed by a NUL and leftover bytes are
// blank. Without a NUL, find gives npos and substr takes the whole name.
bool isBlankStyleName(const std::string& raw) {
    return trimSpaces(std::string_view(raw).substr(0, raw.find('\0'))).empty();
}

// Nothing is wanted when the memory links the internal styles or its style name is blank, since no
// drive file would be loaded then.
std::optional<Wanted> wantedStyle(LinkCode link, const std::string& raw) {
    if (link == link::kInternalStyle || isBlankStyleName(raw)) {
        return std::nullopt;
    }
    std::string name = styleFileName(raw);
    // Braces evaluate from left to right, so the key is built before the name is moved away.
    // Swapping the two members of Wanted would make the key from a moved-from string.
    return Wanted{FileKey{true, link, nameCaseKey(name)}, std::move(name)};
}

// The name is turned into UTF-8 and gets no extension, which is why keyOfDriveFile compares a song
// file by its stem.
std::optional<Wanted> wantedSong(LinkCode link, const std::string& raw) {
    if (songNameMeansNoSong(raw)) {
        return std::nullopt;
    }
    std::string name = windows1252ToUtf8(trimSpaces(raw));
    return Wanted{FileKey{false, link, nameCaseKey(name)}, std::move(name)};
}

/// The files each content of a known gig would load, each once, in the
/// order of its memories and then of its Disk Link Styles.
std::unordered_map<std::int64_t, std::vector<Wanted>> wantedByContent(Database& db) {
    const auto raw = rawNames(db);
    std::unordered_map<std::int64_t, std::vector<Wanted>> wanted;
    std::unordered_map<std::int64_t, std::set<FileKey>> seen;
    // The set remembers the keys already taken for a content, and insert reports whether this one
    // is new. Two memories naming the same style on the same link, differing only in case, give
    // one entry, spelled as the first memory has it.
    const auto add = [&](std::int64_t content, std::optional<Wanted> file) {
        if (file && seen[content].insert(file->key).second) {
            wanted[content].push_back(std::move(*file));
        }
    };
    // Returns a reference to avoid copying a name for each memory. The static empty string gives
    // an unknown id something to refer to that outlives the call.
    const auto rawOf = [&raw](std::int64_t id) -> const std::string& {
        static const std::string none;
        const auto found = raw.find(id);
        return found == raw.end() ? none : found->second;
    };
    // Contents that no file holds any more are left out. The order by idx decides which spelling
    // of a repeated name is kept and the order in which lacking files are listed.
    auto memories = db.prepare("SELECT content_id, style_link, style, midi_link, song FROM memory "
                               "WHERE content_id IN (SELECT content_id FROM ups_file) "
                               "ORDER BY content_id, idx");
    while (memories.step()) {
        const std::int64_t content = memories.integer(0);
        add(content, wantedStyle(linkOf(memories.integer(1)), rawOf(memories.integer(2))));
        add(content, wantedSong(linkOf(memories.integer(3)), rawOf(memories.integer(4))));
    }
    auto entries = db.prepare("SELECT content_id, link, name FROM dls "
                              "WHERE content_id IN (SELECT content_id FROM ups_file) "
                              "ORDER BY content_id, idx");
    while (entries.step()) {
        const LinkCode link = linkOf(entries.integer(1));
        const std::string& name = rawOf(entries.integer(2));
        // A Disk Link Style's file is loaded from its own link, internal or not.
        if (!isBlankStyleName(name)) {
            std::string file = styleFileName(name);
            // The name is copied, not moved, because it also feeds the key. A file that a memory
            // already wanted is dropped by add.
            add(entries.integer(0), Wanted{FileKey{true, link, nameCaseKey(file)}, file});
        }
    }
    return wanted;
}

/// How a drive file is matched: a style file by its whole name, a song by
/// its name without the extension.
FileKey keyOfDriveFile(LinkCode target, const std::string& name) {
    const bool style = isStyleFileName(name);
    return {style, target, nameCaseKey(style ? std::string_view(name) : stemOf(name))};
}

struct StoredDriveFile {
    DriveFileRow row;
    FileKey key;
};

std::vector<StoredDriveFile> storedDriveFiles(Database& db) {
    std::vector<StoredDriveFile> files;
    auto rows = db.prepare("SELECT f.id, f.root_id, r.target, r.path, f.rel_path, f.name, f.size, "
                           "f.state FROM drive_file f JOIN root r ON r.id = f.root_id "
                           "WHERE r.role = 'drive' ORDER BY r.path, f.rel_path");
    while (rows.step()) {
        DriveFileRow row;
        row.id = rows.integer(0);
        row.rootId = rows.integer(1);
        row.target = linkOf(rows.integer(2));
        row.path = joinedPath(rows.bytes(3), rows.bytes(4));
        row.name = rows.bytes(5);
        row.size = optionalInteger(rows, 6);
        row.state = rows.text(7);
        // The key needs the row's target and name, so it is made before the row is moved into the
        // list.
        FileKey key = keyOfDriveFile(row.target, row.name);
        row.style = std::get<0>(key);
        files.push_back({std::move(row), std::move(key)});
    }
    return files;
}

/// The gigs of each content (missing ones left out).
std::unordered_map<std::int64_t, std::vector<std::int64_t>> gigsByContent(Database& db) {
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> gigs;
    auto rows = db.prepare("SELECT content_id, id FROM ups_file "
                           "WHERE content_id IS NOT NULL AND state <> 'missing' ORDER BY id");
    while (rows.step()) {
        gigs[rows.integer(0)].push_back(rows.integer(1));
    }
    return gigs;
}

std::vector<RootRow> rootsOf(Database& db, std::int64_t volume) {
    std::vector<RootRow> roots;
    auto rows = db.prepare("SELECT id, path, role, target, state, last_scan_at, scan_complete, "
                           "error FROM root WHERE volume_id = ?1 ORDER BY id");
    rows.bind(1, volume);
    while (rows.step()) {
        RootRow root;
        root.id = rows.integer(0);
        root.path = fs::path(rows.bytes(1));
        root.drive = rows.text(2) == "drive";
        root.target = rows.isNull(3) ? 0 : linkOf(rows.integer(3));
        root.state = rows.isNull(4) ? std::string() : rows.text(4);
        root.lastScanAt = optionalInteger(rows, 5);
        root.complete = rows.integer(6) != 0;
        root.error = rows.isNull(7) ? std::string() : rows.text(7);
        roots.push_back(std::move(root));
    }
    return roots;
}

/// The memories' links of a content and its Disk Link Styles, for telling
/// near-copies apart.
struct ContentLinks {
    std::vector<std::int64_t> styleLinks;
    std::vector<std::int64_t> midiLinks;
    std::string equalizer;
    std::vector<std::pair<std::int64_t, std::int64_t>> diskLinkStyles;
};

// Everything is read in idx order, so comparing two results compares them position by position:
// the same links in another order count as a difference, and so does another number of entries.
ContentLinks linksOf(Database& db, std::int64_t content) {
    ContentLinks links;
    auto memories =
        db.prepare("SELECT style_link, midi_link FROM memory WHERE content_id = ?1 ORDER BY idx");
    memories.bind(1, content);
    while (memories.step()) {
        links.styleLinks.push_back(memories.integer(0));
        links.midiLinks.push_back(memories.integer(1));
    }
    auto equalizer = db.prepare("SELECT equalizer FROM content WHERE id = ?1");
    equalizer.bind(1, content);
    if (equalizer.step()) {
        links.equalizer = equalizer.bytes(0);
    }
    auto entries = db.prepare("SELECT name, link FROM dls WHERE content_id = ?1 ORDER BY idx");
    entries.bind(1, content);
    while (entries.step()) {
        links.diskLinkStyles.emplace_back(entries.integer(0), entries.integer(1));
    }
    return links;
}

// Comparing each content with the first is enough: if any two differ, at least one of them differs
// from the first. With style links {1,1}, {1,1} and {1,2}, the third sets the flag, and || keeps
// it set. The list must not be empty, because front() is taken at once.
void markDifferences(Database& db, const std::vector<std::int64_t>& contents, CopyGroup& group) {
    const ContentLinks first = linksOf(db, contents.front());
    for (std::size_t c = 1; c < contents.size(); ++c) {
        const ContentLinks other = linksOf(db, contents[c]);
        group.styleLinksDiffer = group.styleLinksDiffer || other.styleLinks != first.styleLinks;
        group.midiLinksDiffer = group.midiLinksDiffer || other.midiLinks != first.midiLinks;
        group.equalizerDiffers = group.equalizerDiffers || other.equalizer != first.equalizer;
        group.diskLinkStylesDiffer =
            group.diskLinkStylesDiffer || other.diskLinkStyles != first.diskLinkStyles;
    }
}

/// The ids of the files under the contents `contents`, by path.
std::vector<std::int64_t> gigsOfContents(Database& db, const std::vector<std::int64_t>& contents) {
    std::vector<std::int64_t> gigs;
    auto rows = db.prepare("SELECT u.id FROM ups_file u JOIN root r ON r.id = u.root_id "
                           "WHERE u.content_id = ?1 ORDER BY r.path, u.rel_path");
    for (const std::int64_t content : contents) {
        // One statement serves every content. SQLite refuses to bind to a statement that has been
        // stepped and not reset, so the reset comes before each bind. Files come out content by
        // content in the order given, and by path within each.
        rows.reset();
        rows.bind(1, content);
        while (rows.step()) {
            gigs.push_back(rows.integer(0));
        }
    }
    return gigs;
}

} // namespace

std::vector<VolumeRow> volumeTree(Database& db) {
    std::vector<VolumeRow> volumes;
    auto rows =
        db.prepare("SELECT id, key, label, last_mount, last_seen_at FROM volume ORDER BY id");
    while (rows.step()) {
        VolumeRow volume;
        volume.id = rows.integer(0);
        volume.key = rows.text(1);
        volume.label = rows.isNull(2) ? std::string() : rows.text(2);
        volume.lastMount = rows.isNull(3) ? fs::path() : fs::path(rows.bytes(3));
        volume.lastSeenAt = optionalInteger(rows, 4);
        // Runs a separate query for each volume while the outer one is still open. A volume
        // without roots is kept, with an empty list.
        volume.roots = rootsOf(db, volume.id);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

LibraryCounts libraryCounts(Database& db) {
    LibraryCounts counts;
    // In SQLite the comparison is 1 or 0, so its sum counts the offline files. A sum over no rows
    // is NULL, which coalesce turns into 0.
    auto files = db.prepare("SELECT count(*), coalesce(sum(state = 'offline'), 0) FROM ups_file");
    if (files.step()) {
        counts.upsFiles = files.integer(0);
        counts.offline = files.integer(1);
    }
    // max() gives one row even when the table is empty, holding NULL then, so the last scan time
    // stays unset.
    auto scans = db.prepare("SELECT max(ended_at) FROM scan");
    if (scans.step()) {
        counts.lastScanAt = optionalInteger(scans, 0);
    }
    return counts;
}

std::vector<GigRow> gigRows(Database& db) {
    std::vector<GigRow> gigs;
    // The LEFT JOIN keeps files whose content was never read, which a plain join would drop. The
    // inner count takes in files of the same content in any state, this file included.
    auto rows = db.prepare(
        "SELECT u.id, u.content_id, r.path, u.rel_path, u.state, c.style_count, c.style_code, "
        "c.midi_count, c.midi_code, c.equalizer, u.mtime_ns, u.last_seen_at, "
        "(SELECT count(*) FROM ups_file o WHERE o.content_id = u.content_id), "
        "v.id, v.key, coalesce(v.label, '') "
        "FROM ups_file u JOIN root r ON r.id = u.root_id JOIN volume v ON v.id = r.volume_id "
        "LEFT JOIN content c ON c.id = u.content_id ORDER BY r.path, u.rel_path");
    while (rows.step()) {
        GigRow gig;
        gig.id = rows.integer(0);
        gig.contentId = rows.isNull(1) ? 0 : rows.integer(1);
        gig.path = joinedPath(rows.bytes(2), rows.bytes(3));
        gig.state = rows.text(4);
        // Without a content the joined columns are NULL, so the counts, codes, equalizer and
        // copies keep their defaults.
        if (gig.contentId != 0) {
            gig.styleCount = static_cast<int>(rows.integer(5));
            gig.styleCode = linkOf(rows.integer(6));
            gig.midiCount = static_cast<int>(rows.integer(7));
            gig.midiCode = linkOf(rows.integer(8));
            const std::string equalizer = rows.bytes(9);
            // Copies at most the array's four bytes. A shorter blob leaves the remaining bytes 0,
            // and a longer one is cut.
            std::copy_n(equalizer.begin(), std::min(equalizer.size(), gig.equalizer.size()),
                        gig.equalizer.begin());
            // The count includes the file itself: three files with one content give 3 - 1 = 2
            // copies for each of them.
            gig.copies = static_cast<int>(rows.integer(12)) - 1;
        }
        gig.modifiedNs = optionalInteger(rows, 10);
        gig.lastSeenAt = optionalInteger(rows, 11);
        gig.volumeId = rows.integer(13);
        gig.volumeKey = rows.text(14);
        gig.volumeLabel = rows.text(15);
        gigs.push_back(std::move(gig));
    }
    return gigs;
}

MemoryTable memoryTable(Database& db) {
    MemoryTable table;
    // Maps a name's database id to its place in table.names. Ids may have gaps: 3, 7 and 9 get the
    // places 0, 1 and 2. The names are read first because the memories and Disk Link Styles below
    // are translated through this map.
    std::unordered_map<std::int64_t, std::uint32_t> places;
    auto names = db.prepare("SELECT id, text, key FROM name ORDER BY id");
    while (names.step()) {
        places.emplace(names.integer(0), static_cast<std::uint32_t>(table.names.size()));
        table.names.push_back({names.text(1), names.text(2)});
    }
    auto rows =
        db.prepare("SELECT content_id, idx, perf, style, song, style_link, midi_link, "
                   "tempo FROM memory WHERE content_id IN (SELECT content_id FROM ups_file) "
                   "ORDER BY content_id, idx");
    while (rows.step()) {
        MemoryRow memory;
        memory.index = static_cast<std::uint8_t>(rows.integer(1));
        // at() throws std::out_of_range when a memory refers to an id that the name table lacks,
        // instead of silently pointing it at place 0.
        memory.perf = places.at(rows.integer(2));
        memory.style = places.at(rows.integer(3));
        memory.song = places.at(rows.integer(4));
        memory.styleLink = linkOf(rows.integer(5));
        memory.midiLink = linkOf(rows.integer(6));
        memory.tempo = static_cast<std::uint8_t>(rows.integer(7));
        table.byContent[rows.integer(0)].push_back(memory);
    }
    // Has no ORDER BY, so the order of the names within a content is not fixed and callers must
    // not rely on it.
    auto dls = db.prepare("SELECT content_id, name FROM dls "
                          "WHERE content_id IN (SELECT content_id FROM ups_file)");
    while (dls.step()) {
        table.dlsByContent[dls.integer(0)].push_back(places.at(dls.integer(1)));
    }
    return table;
}

std::vector<DriveFileRow> driveFileRows(Database& db) {
    // How many gigs want each file: a content's wanted files are each once,
    // and a gig has one content, so adding its gigs per content counts each
    // gig once.
    const auto gigs = gigsByContent(db);
    std::map<FileKey, int> using_;
    for (const auto& [content, files] : wantedByContent(db)) {
        const auto found = gigs.find(content);
        // A content whose files are all missing still has wanted files but no entry in gigs, so it
        // adds 0.
        const int count = found == gigs.end() ? 0 : static_cast<int>(found->second.size());
        for (const Wanted& file : files) {
            // Contents add up under the same key: a file wanted by one content with three gigs and
            // by another with two ends at 5.
            using_[file.key] += count;
        }
    }
    std::vector<DriveFileRow> rows;
    // Files with the same key, such as the same song name under two roots of one target, each show
    // the full count. The reference is not const so that the row can be moved out.
    for (StoredDriveFile& file : storedDriveFiles(db)) {
        const auto found = using_.find(file.key);
        file.row.gigsUsing = found == using_.end() ? 0 : found->second;
        rows.push_back(std::move(file.row));
    }
    return rows;
}

std::vector<CopyGroup> copyGroups(Database& db) {
    // The library's `copies` question takes this reading's place at merge.
    std::vector<CopyGroup> groups;
    // Groups files by content without looking at their state, so missing and offline files count
    // as copies too.
    auto same = db.prepare("SELECT content_id FROM ups_file WHERE content_id IS NOT NULL "
                           "GROUP BY content_id HAVING count(*) > 1 ORDER BY content_id");
    while (same.step()) {
        CopyGroup group;
        group.gigIds = gigsOfContents(db, {same.integer(0)});
        groups.push_back(std::move(group));
    }
    // Both filters on ups_file matter. The inner one stops a content without files from turning a
    // single held content into a pair, and the outer one keeps such a content out of the group
    // itself.
    auto near = db.prepare("SELECT c.names_fp, c.id FROM content c WHERE c.id IN "
                           "(SELECT content_id FROM ups_file) AND c.names_fp IN "
                           "(SELECT names_fp FROM content WHERE id IN "
                           "(SELECT content_id FROM ups_file) GROUP BY names_fp "
                           "HAVING count(*) > 1) ORDER BY c.names_fp, c.id");
    std::map<std::string, std::vector<std::int64_t>> contentsByNames;
    while (near.step()) {
        contentsByNames[near.bytes(0)].push_back(near.integer(1));
    }
    // Each list holds at least two contents, as markDifferences needs. The two kinds of group can
    // overlap: if content 5 has two files and content 8 has one, with equal fingerprints, there is
    // a group of two with the same bytes and a group of three near-copies.
    for (const auto& [names, contents] : contentsByNames) {
        CopyGroup group;
        group.sameBytes = false;
        group.gigIds = gigsOfContents(db, contents);
        markDifferences(db, contents, group);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<ReadyRow> readyRows(Database& db) {
    // The library's `ready` question takes this reading's place at merge.
    std::set<FileKey> held;
    for (const StoredDriveFile& file : storedDriveFiles(db)) {
        // Only files recorded as missing are left out, so a file on an offline drive root still
        // counts as held.
        if (file.row.state != "missing") {
            held.insert(file.key);
        }
    }
    const auto wanted = wantedByContent(db);
    std::vector<ReadyRow> rows;
    auto gigs = db.prepare("SELECT u.id, u.content_id FROM ups_file u JOIN root r "
                           "ON r.id = u.root_id WHERE u.content_id IS NOT NULL AND "
                           "u.state <> 'missing' ORDER BY r.path, u.rel_path");
    while (gigs.step()) {
        ReadyRow row;
        row.gigId = gigs.integer(0);
        // No entry means the content wants no file at all, for instance when its style and song
        // names are blank. Its row is still added, with nothing lacking, and so reads as ready.
        const auto files = wanted.find(gigs.integer(1));
        if (files != wanted.end()) {
            for (const Wanted& file : files->second) {
                if (held.count(file.key) == 0) {
                    row.lacking.push_back(
                        {std::get<0>(file.key), std::get<1>(file.key), file.name});
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace relinkor::library
