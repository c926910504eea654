#pragma once
// Which disk a folder lies on. A disk is known by the most lasting identity
// it offers: the UUID of its file system (the udev links in
// /dev/disk/by-uuid), else its label (/dev/disk/by-label), else a
// fingerprint of its top folder (core/library/VolumeFingerprint.h), else the
// path it is mounted at. Device numbers change at every mount and identify
// nothing. Everything is read through the file layer (its mount table, its
// disk links, its folder listings), so a test mounts, unplugs and replugs
// disks without being root.
//
// A mounted volume is taken for a known one (recognise) thus:
// - a UUID that differs from the known one's rules it out; one that is the
//   same makes it that volume, unless its label differs and its fingerprint
//   is far too (a disk copied with dd, then relabelled and filled anew);
// - without a UUID on both sides, the fingerprint must be equal or near and
//   the labels (where both have one) the same: many disks share a label
//   ("NO NAME"), so a label alone never decides;
// - a volume of nothing but its mount point is the known one of that path.
// Where two file systems mounted now fit one known volume (a dd copy beside
// its original, both showing one serial), their labels and fingerprints
// decide: the better fit is that volume and the other is new.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace relinkor::library {

class Database;

/// What identified a volume; the database's words are identityWord's.
enum class IdentityKind { Uuid, Label, Fingerprint, Path };

/// "uuid", "label", "fingerprint", "path".
std::string_view identityWord(IdentityKind kind);
std::optional<IdentityKind> identityOfWord(std::string_view word);

/// A volume as it is mounted now (or as it was last seen).
struct MountedVolume {
    IdentityKind identity = IdentityKind::Path;
    /// The identity's value, one per volume of the library: "uuid:4A1B-22C0",
    /// "label:GIGS", "fingerprint:<hex>", "path:/media/usb".
    std::string key;
    std::string uuid;        // empty when the disk links give none
    std::string label;       // empty when the disk links give none
    std::string fsType;      // "vfat", "ext4", ...
    std::string source;      // the mount's source, "/dev/sdb1"
    std::string fingerprint; // hex SHA-256 of topEntries; empty when not taken
    /// The top folder's entries the fingerprint is made of, sorted: a
    /// folder's name, or a file's name, a tab and its size.
    std::vector<std::string> topEntries;
    std::filesystem::path mountPoint;
    /// The folder of the volume this mount shows: "/" for the whole of it,
    /// "/gigs" for a bind mount of its folder gigs (a bind mount is the
    /// volume whose source it shows).
    std::filesystem::path rootWithin = "/";
    /// The mount table's "major:minor": within one reading of the table it
    /// tells whether two mounts show one file system (a disk and its bind
    /// mounts). Never kept: it changes at every mount.
    std::string device;
};

/// The volumes mounted now, from the file layer's mount table and disk
/// links, one a mount (a bind mount too, with the identity of the volume it
/// shows); `error` says why none could be read. The fingerprint is taken of
/// the file systems mounted from a device or an image (a source that is a
/// path), from the mount of the whole file system where one is listed; other
/// mounts (tmpfs, proc, a network share) are known by their path.
std::vector<MountedVolume> mountedVolumes(std::error_code& error);

/// What `path` (made absolute, lying on `volume`) is below the top of the
/// volume: the mount point's part taken off and a bind mount's folder put
/// in its place ("/srv/gigs/2024" on a bind of "/gigs" at "/srv/gigs" is
/// "gigs/2024"); empty for the top itself. What a root keeps as `rel_path`.
std::filesystem::path pathOnVolume(const MountedVolume& volume, const std::filesystem::path& path);

/// The volume of `volumes` whose mount point is the deepest above `path`
/// (made absolute); nothing when none holds it.
std::optional<MountedVolume> volumeHolding(const std::vector<MountedVolume>& volumes,
                                           const std::filesystem::path& path);

/// A volume the library knows, as it was last seen.
struct KnownVolume {
    std::int64_t id = 0;
    MountedVolume seen;
};

/// How a mounted volume was recognised among the known ones.
enum class Recognition {
    New,             // none of the known volumes
    Same,            // the same identity
    NearFingerprint, // a fingerprint that changed a little: most top entries the same
};

struct Recognised {
    std::int64_t id = 0; // the known volume's id; 0 for New
    Recognition how = Recognition::New;
};

/// Which of `known` the mounted volume `volume` is (the rules at the top).
/// `mountedNow` are the volumes mounted beside it (mountedVolumes(), it
/// among them or not): a known volume that another file system of them fits
/// better is not taken for `volume`.
Recognised recognise(const MountedVolume& volume, const std::vector<KnownVolume>& known,
                     const std::vector<MountedVolume>& mountedNow = {});

/// The volumes of the library's database.
std::vector<KnownVolume> knownVolumes(Database& db);

/// Records that `volume` is mounted now (`now`, seconds since 1970): the
/// known volume it is recognised as (beside `mountedNow`, as recognise) is
/// brought up to date, or a new one is added. A known volume keeps the key
/// it was first given, whatever identified it since, so the user's name for
/// it (core/library/VolumeNames.h) stays; a new volume whose key another
/// already has (a second disk of one serial or label) gets "#2", "#3"
/// after it. Returns its id and how it was recognised.
Recognised rememberVolume(Database& db, const MountedVolume& volume, std::int64_t now,
                          const std::vector<MountedVolume>& mountedNow = {});

/// Where a root lies now and whether it can be read.
struct RootPlace {
    enum class Where {
        AsAdded,     // its volume is mounted where it was when the root was added
        Elsewhere,   // its volume is mounted at another mount point now
        NotMounted,  // no volume mounted now is its volume, and the folder it
                     // was last mounted at is gone: offline
        OtherVolume, // the folder its volume was last mounted at lies on a
                     // volume of another identity now (an empty mount point
                     // left on the parent file system, or another disk in
                     // it): offline
    };
    Where where = Where::NotMounted;
    /// Where the root lies now; the path as added when it is offline.
    std::filesystem::path path;
    bool online() const { return where == Where::AsAdded || where == Where::Elsewhere; }
};

/// The place now of the root recorded on the volume `volumeId` as `relPath`
/// (pathOnVolume when it was added) and `addedPath` (the folder as the user
/// added it), among the volumes `mountedNow` (mountedVolumes()) as they are
/// recognised among `known`. Its volume mounted where it was, or at another
/// mount point (a disk mounted elsewhere later), or through a bind mount
/// that shows the root's folder, puts it online there; otherwise it is
/// offline, and nothing of it may be read or marked missing.
RootPlace placeOfRoot(std::int64_t volumeId, const std::filesystem::path& relPath,
                      const std::filesystem::path& addedPath,
                      const std::vector<MountedVolume>& mountedNow,
                      const std::vector<KnownVolume>& known);

} // namespace relinkor::library
