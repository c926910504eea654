#pragma once
// Which disk a folder lies on. A disk is known by the most lasting identity
// it offers: the UUID of its file system (the udev links in
// /dev/disk/by-uuid), else its label (/dev/disk/by-label), else a
// fingerprint of its top folder, else the path it is mounted at. Device
// numbers change at every mount and identify nothing. Everything is read
// through the file layer (its mount table, its folder listings), so a test
// mounts, unplugs and replugs disks without being root.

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
};

/// The volumes mounted now, from the file layer's mount table; `error` says
/// why none could be read.
std::vector<MountedVolume> mountedVolumes(std::error_code& error);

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

/// Which of `known` the mounted volume `volume` is.
Recognised recognise(const MountedVolume& volume, const std::vector<KnownVolume>& known);

/// The volumes of the library's database.
std::vector<KnownVolume> knownVolumes(Database& db);

/// Records that `volume` is mounted now (`now`, seconds since 1970): the
/// known volume it is recognised as is brought up to date, or a new one is
/// added. Returns its id and how it was recognised.
Recognised rememberVolume(Database& db, const MountedVolume& volume, std::int64_t now);

} // namespace relinkor::library
