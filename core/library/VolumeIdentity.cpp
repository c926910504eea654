/*
 * Reads the mount table into volumes with an identity, matches them to the volumes stored in the
 * database, and works out where a stored root lies now. Matching goes through assignment, which
 * weighs all mounts against all known volumes at once, so recognise, rememberVolume and
 * placeOfRoot settle rival claims by the same rules. Paths are stored relative to the top of their
 * volume by pathOnVolume, and placeOfRoot puts them back under whichever mount shows them. Mounts
 * of one file system are treated as one unit and share one result.
 */
#include "core/library/VolumeIdentity.h"

#include "core/files/DiskLinks.h"
#include "core/files/FileSystem.h"
#include "core/files/MountTable.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/VolumeFingerprint.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>

namespace fs = std::filesystem;

namespace relinkor::library {
namespace {

// Stands in the order of IdentityKind's enumerators: identityWord uses the enumerator as an index
// and identityOfWord casts the index back. Another order would change the meaning of the words
// already stored.
constexpr std::array<std::string_view, 4> kIdentityWords{"uuid", "label", "fingerprint", "path"};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Undoes joined: each line break ends an entry, so the last one adds no empty entry, and empty
// text gives no entries.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// The folder a mount's fingerprint is taken of: the top of its file system,
/// where the table lists a mount of the whole of it; else its own.
fs::path topFolderOf(const files::MountEntry& entry, const std::vector<files::MountEntry>& all) {
    for (const files::MountEntry& other : all) {
        // A bind mount of one folder thus gets the same top entries as the mount of the whole
        // disk, and both are recognised as one volume.
        if (other.device == entry.device && other.root == "/") {
            return other.mountPoint;
        }
    }
    return entry.mountPoint;
}

/// Sets the identity and the key from what the volume offers.
void identify(MountedVolume& volume) {
    // The prefix keeps the kinds apart, so a label that reads like another disk's UUID still gives
    // a different key.
    if (!volume.uuid.empty()) {
        volume.identity = IdentityKind::Uuid;
        volume.key = "uuid:" + volume.uuid;
    } else if (!volume.label.empty()) {
        volume.identity = IdentityKind::Label;
        volume.key = "label:" + volume.label;
    } else if (!volume.fingerprint.empty()) {
        volume.identity = IdentityKind::Fingerprint;
        volume.key = "fingerprint:" + volume.fingerprint;
    } else {
        volume.identity = IdentityKind::Path;
        volume.key = "path:" + files::comparablePath(volume.mountPoint).string();
    }
}

// Compares whole path components, so "/media/usb2" does not lie below "/media/usb". A path lies
// below itself.
bool liesBelow(const fs::path& path, const fs::path& folder) {
    auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// Counts components, the root being one: "/" has depth 1 and "/media/usb" depth 3.
std::ptrdiff_t depthOf(const fs::path& path) {
    return std::distance(path.begin(), path.end());
}

// An empty `a` matches nothing, so two mount points that are not set do not pass for one place.
bool samePlace(const fs::path& a, const fs::path& b) {
    return !a.empty() && files::comparablePath(a) == files::comparablePath(b);
}

/// For each mount, the first mount of `all` that shows the same file system
/// (one device in this reading of the table, or one mount point).
std::vector<std::size_t> unitsOf(const std::vector<MountedVolume>& all) {
    std::vector<std::size_t> units(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        units[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            const bool sameDevice = !all[i].device.empty() && all[i].device == all[j].device;
            // Mount points are compared only when neither side has a device number; otherwise two
            // file systems mounted over each other would be merged.
            const bool sameMount = all[i].device.empty() && all[j].device.empty() &&
                                   samePlace(all[i].mountPoint, all[j].mountPoint);
            if (sameDevice || sameMount) {
                // Takes the unit that j already has, so a unit's number is the index of its first
                // mount. assignment relies on this when it looks for units[i] == i.
                units[i] = units[j];
                break;
            }
        }
    }
    return units;
}

/// How well a mounted volume fits a known one; nothing when it cannot be it.
struct Fit {
    FingerprintMatch fingerprint = FingerprintMatch::Unknown;
    bool label = false; // both have a label, the same
    bool uuid = false;  // both have a UUID, the same
    bool path = false;  // known by nothing but the same mount point

    /// How alike the two are, the fingerprint before the label (udev links
    /// a label to one disk of two that share it) before the UUID.
    std::tuple<int, bool, bool> likeness() const {
        const int top = fingerprint == FingerprintMatch::Equal  ? 2
                        : fingerprint == FingerprintMatch::Near ? 1
                                                                : 0;
        // Tuples compare from the left: an equal fingerprint alone, {2, false, false}, beats a
        // near one with the same label and UUID, {1, true, true}.
        return {top, label, uuid};
    }
};

// Tests the strongest evidence first. Two UUIDs settle the matter either way, so the weaker tests
// below run only when at least one side has none.
std::optional<Fit> fitOf(const MountedVolume& mounted, const MountedVolume& known) {
    Fit fit;
    fit.fingerprint = compareFingerprints(mounted.fingerprint, mounted.topEntries,
                                          known.fingerprint, known.topEntries);
    const bool labels = !mounted.label.empty() && !known.label.empty();
    const bool labelClash = labels && mounted.label != known.label;
    fit.label = labels && !labelClash;
    const bool nearly =
        fit.fingerprint == FingerprintMatch::Equal || fit.fingerprint == FingerprintMatch::Near;
    if (!mounted.uuid.empty() && !known.uuid.empty()) {
        // With equal UUIDs, a different label alone does not rule the volume out; the fingerprint
        // must be far as well. One that was not taken is Unknown, not Far, and so keeps the match.
        if (mounted.uuid != known.uuid ||
            (labelClash && fit.fingerprint == FingerprintMatch::Far)) {
            return std::nullopt;
        }
        fit.uuid = true;
        return fit;
    }
    if (nearly && !labelClash) {
        return fit;
    }
    // Nothing but the label to go by: no top entries to compare.
    if (fit.fingerprint == FingerprintMatch::Unknown && fit.label) {
        return fit;
    }
    // Both sides must have nothing better than their path. A disk once known by its UUID is
    // therefore not taken for whatever is mounted at its old place.
    if (mounted.identity == IdentityKind::Path && known.identity == IdentityKind::Path &&
        samePlace(mounted.mountPoint, known.mountPoint)) {
        fit.path = true;
        return fit;
    }
    return std::nullopt;
}

Recognition howFitted(const Fit& fit) {
    // A matching UUID makes a changed top folder unimportant, so Near is reported only where the
    // fingerprint had to decide.
    return !fit.uuid && fit.fingerprint == FingerprintMatch::Near ? Recognition::NearFingerprint
                                                                  : Recognition::Same;
}

/// Which known volume each mount of `all` is, one file system to one known
/// volume: the pairs that fit best are taken first (Fit::likeness), so that
/// where two file systems fit one known volume (one serial on two disks) the
/// fingerprint and the label decide before the UUID, then the mount point it
/// was last seen at, then the order of the table.
std::vector<Recognised> assignment(const std::vector<MountedVolume>& all,
                                   const std::vector<std::size_t>& units,
                                   const std::vector<KnownVolume>& known) {
    struct Pair {
        std::size_t unit;
        std::size_t known;
        Fit fit;
        bool lastPlace;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Only the first mount of a unit is compared; the others copy its result at the end.
        if (units[i] != i) {
            continue;
        }
        for (std::size_t k = 0; k < known.size(); ++k) {
            if (const auto fit = fitOf(all[i], known[k].seen)) {
                bool lastPlace = false;
                // Any mount of the unit may be at the last known place, a bind mount too. The
                // search can start at i because no earlier mount belongs to this unit.
                for (std::size_t j = i; j < all.size(); ++j) {
                    lastPlace = lastPlace || (units[j] == i && samePlace(all[j].mountPoint,
                                                                         known[k].seen.mountPoint));
                }
                pairs.push_back(Pair{i, k, *fit, lastPlace});
            }
        }
    }
    // Puts the best fit first. The sort must be stable: pairs that tie keep the order they were
    // added in, by mount and then by known volume.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return std::make_tuple(a.fit.likeness(), a.lastPlace) >
               std::make_tuple(b.fit.likeness(), b.lastPlace);
    });
    std::vector<Recognised> byUnit(all.size());
    std::vector<bool> unitTaken(all.size(), false);
    std::vector<bool> knownTaken(known.size(), false);
    for (const Pair& pair : pairs) {
        // Each pair taken uses up both its sides. If one disk fits known volume 7 by an equal
        // fingerprint and its copy only by UUID, the first takes 7; the copy gets its next best
        // free match, or keeps id 0 as new.
        if (!unitTaken[pair.unit] && !knownTaken[pair.known]) {
            unitTaken[pair.unit] = true;
            knownTaken[pair.known] = true;
            byUnit[pair.unit] = Recognised{known[pair.known].id, howFitted(pair.fit)};
        }
    }
    std::vector<Recognised> byMount(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        byMount[i] = byUnit[units[i]];
    }
    return byMount;
}

/// `key`, or `key` with "#2", "#3"... after it when a known volume has it.
std::string unusedKey(Database& db, const std::string& key) {
    auto taken = db.prepare("SELECT 1 FROM volume WHERE key = ?1");
    std::string candidate = key;
    // Counts from 2 because the plain key is the first: with "label:GIGS" and "label:GIGS#2"
    // stored, the result is "label:GIGS#3".
    for (int number = 2;; ++number) {
        taken.reset();
        taken.bind(1, candidate);
        if (!taken.step()) {
            return candidate;
        }
        candidate = key + "#" + std::to_string(number);
    }
}

} // namespace

std::string_view identityWord(IdentityKind kind) {
    return kIdentityWords[static_cast<std::size_t>(kind)];
}

std::optional<IdentityKind> identityOfWord(std::string_view word) {
    for (std::size_t i = 0; i < kIdentityWords.size(); ++i) {
        if (kIdentityWords[i] == word) {
            return static_cast<IdentityKind>(i);
        }
    }
    return std::nullopt;
}

std::vector<MountedVolume> mountedVolumes(std::error_code& error) {
    std::string table;
    error = files::fileSystem().mountTable(table);
    std::vector<MountedVolume> volumes;
    if (error) {
        return volumes;
    }
    const std::vector<files::MountEntry> entries = files::parseMountTable(table);
    const files::DiskLinks links = files::DiskLinks::read();
    // Mounts that share a top folder have it listed once, which saves reading the disk again and
    // gives them the same fingerprint even if the folder changes meanwhile.
    std::map<fs::path, std::vector<std::string>> tops; // by the folder they were taken of
    for (const files::MountEntry& entry : entries) {
        MountedVolume volume;
        volume.fsType = entry.type;
        volume.source = entry.source;
        volume.mountPoint = entry.mountPoint;
        volume.rootWithin = entry.root.empty() ? fs::path("/") : entry.root;
        volume.device = entry.device;
        if (fs::path(entry.source).is_absolute()) {
            const files::DiskNames names = links.of(entry.source);
            volume.uuid = names.uuid;
            volume.label = names.label;
            const fs::path top = topFolderOf(entry, entries);
            auto found = tops.find(top);
            if (found == tops.end()) {
                std::error_code unlisted; // an unreadable top gives no fingerprint
                found = tops.emplace(top, topFolderEntries(top, unlisted)).first;
            }
            volume.topEntries = found->second;
            volume.fingerprint = fingerprintOf(volume.topEntries);
        }
        // Must come after the UUID, label and fingerprint are filled in, as it picks the first of
        // them that is not empty.
        identify(volume);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

std::optional<MountedVolume> volumeHolding(const std::vector<MountedVolume>& volumes,
                                           const fs::path& path) {
    const fs::path wanted = files::comparablePath(fs::absolute(path));
    const MountedVolume* best = nullptr;
    for (const auto& volume : volumes) {
        const fs::path point = files::comparablePath(volume.mountPoint);
        // With equal depth the later mount wins, since a mount made over another at the same point
        // hides the earlier one.
        if (liesBelow(wanted, point) &&
            (best == nullptr ||
             depthOf(point) >= depthOf(files::comparablePath(best->mountPoint)))) {
            best = &volume;
        }
    }
    return best != nullptr ? std::optional<MountedVolume>(*best) : std::nullopt;
}

fs::path pathOnVolume(const MountedVolume& volume, const fs::path& path) {
    const fs::path wanted = files::comparablePath(fs::absolute(path));
    fs::path rest = wanted.lexically_relative(files::comparablePath(volume.mountPoint));
    // The mount point itself comes out as "."; cleared, it gives the bind mount's folder, such as
    // "gigs", and not "gigs/.".
    if (rest == ".") {
        rest.clear();
    }
    // Without its leading slash, "/" becomes an empty base, and the result stays a relative path
    // that placeOfRoot can put under "/" again.
    const fs::path base = files::comparablePath(volume.rootWithin).relative_path();
    if (rest.empty()) {
        return base;
    }
    return base.empty() ? rest : base / rest;
}

Recognised recognise(const MountedVolume& volume, const std::vector<KnownVolume>& known,
                     const std::vector<MountedVolume>& mountedNow) {
    std::vector<MountedVolume> all = mountedNow;
    // Added last so that back() is its result. If `mountedNow` holds it already, unitsOf joins the
    // two by device or mount point, so it does not compete with itself.
    all.push_back(volume);
    return assignment(all, unitsOf(all), known).back();
}
std::vector<KnownVolume> knownVolumes(Database& db) {
    std::vector<KnownVolume> known;
    auto rows = db.prepare("SELECT id, identity, key, uuid, label, fs_type, source, fingerprint, "
                           "top_entries, last_mount FROM volume ORDER BY id");
    while (rows.step()) {
        KnownVolume volume;
        volume.id = rows.integer(0);
        // A word that identityOfWord does not know counts as Path, the weakest identity, and the
        // row is still loaded.
        volume.seen.identity = identityOfWord(rows.text(1)).value_or(IdentityKind::Path);
        volume.seen.key = rows.text(2);
        volume.seen.uuid = rows.text(3);
        volume.seen.label = rows.text(4);
        volume.seen.fsType = rows.text(5);
        volume.seen.source = rows.text(6);
        volume.seen.fingerprint = rows.text(7);
        volume.seen.topEntries = split(rows.bytes(8));
        volume.seen.mountPoint = rows.bytes(9);
        known.push_back(std::move(volume));
    }
    return known;
}

Recognised rememberVolume(Database& db, const MountedVolume& volume, std::int64_t now,
                          const std::vector<MountedVolume>& mountedNow) {
    Recognised recognised = recognise(volume, knownVolumes(db), mountedNow);
    // Both statements number their parameters alike, so the binds below serve either. The UPDATE
    // has no ?2 because the key stays as it was, and only it has ?11, the row to change.
    const std::string sql =
        recognised.id != 0
            ? "UPDATE volume SET identity = ?1, uuid = ?3, label = ?4, fs_type = ?5, "
              "source = ?6, fingerprint = ?7, top_entries = ?8, last_mount = ?9, "
              "last_seen_at = ?10 WHERE id = ?11"
            : "INSERT INTO volume (identity, key, uuid, label, fs_type, source, fingerprint, "
              "top_entries, last_mount, last_seen_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
              "?9, ?10)";
    const std::string key = recognised.id != 0 ? std::string() : unusedKey(db, volume.key);
    auto write = db.prepare(sql);
    write.bind(1, identityWord(volume.identity));
    if (recognised.id == 0) {
        write.bind(2, key);
    }
    // The entries and the mount point go in as blobs and are read back as bytes, since file names
    // on Linux need not be valid text in any encoding.
    write.bind(3, volume.uuid)
        .bind(4, volume.label)
        .bind(5, volume.fsType)
        .bind(6, volume.source)
        .bind(7, volume.fingerprint)
        .bindBlob(8, joined(volume.topEntries))
        .bindBlob(9, volume.mountPoint.string())
        .bind(10, now);
    if (recognised.id != 0) {
        write.bind(11, recognised.id);
    }
    write.run();
    if (recognised.id == 0) {
        recognised.id = db.lastInsertId();
    }
    return recognised;
}

RootPlace placeOfRoot(std::int64_t volumeId, const fs::path& relPath, const fs::path& addedPath,
                      const std::vector<MountedVolume>& mountedNow,
                      const std::vector<KnownVolume>& known) {
    // Matches all mounts together, so that a copy of the disk mounted beside it cannot claim the
    // root's volume when the original fits better.
    const std::vector<Recognised> recognised = assignment(mountedNow, unitsOf(mountedNow), known);
    // An empty relPath, the top of the volume, becomes "/", which only a mount of the whole volume
    // can show.
    const fs::path onVolume = ("/" / relPath).lexically_normal();
    std::optional<RootPlace> elsewhere;
    for (std::size_t i = 0; i < mountedNow.size(); ++i) {
        const fs::path within = files::comparablePath(mountedNow[i].rootWithin);
        // The right volume is not enough: a bind mount of "/gigs" does not show a root at
        // "/photos" and is passed over.
        if (recognised[i].id != volumeId || !liesBelow(files::comparablePath(onVolume), within)) {
            continue;
        }
        fs::path place = mountedNow[i].mountPoint;
        // For a root at "/gigs/2024" and a bind of "/gigs" mounted at "/mnt/a", the rest is "2024"
        // and the place "/mnt/a/2024".
        const fs::path rest = files::comparablePath(onVolume).lexically_relative(within);
        if (!rest.empty() && rest != ".") {
            place /= rest;
        }
        if (samePlace(place, addedPath)) {
            return RootPlace{RootPlace::Where::AsAdded, place};
        }
        // Keeps looking after a first find, because a later mount may still be at the added path.
        // Meanwhile a mount of the whole volume replaces a bind mount found before it.
        if (!elsewhere || within == "/") {
            elsewhere = RootPlace{RootPlace::Where::Elsewhere, place};
        }
    }
    if (elsewhere) {
        return *elsewhere;
    }
    // The folder the volume was last mounted at, left on the file system
    // below it (an empty mount point), holds another volume now.
    fs::path lastMount;
    for (const KnownVolume& volume : known) {
        if (volume.id == volumeId) {
            lastMount = volume.seen.mountPoint;
        }
    }
    files::FileInfo seen;
    // Comes out false when the volume is not among `known`, has no recorded mount point, or that
    // folder is gone or no folder now; the root then counts as not mounted.
    const bool left = !lastMount.empty() && !files::fileSystem().info(lastMount, seen) &&
                      seen.type == files::EntryType::Folder &&
                      volumeHolding(mountedNow, lastMount).has_value();
    return RootPlace{left ? RootPlace::Where::OtherVolume : RootPlace::Where::NotMounted,
                     addedPath};
}

} // namespace relinkor::library
