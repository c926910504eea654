/*
 * Stores, lists and deletes the library's roots in the root table. A path given by a caller first
 * goes through rootPathOf, so that adding and removing agree on one spelling of a folder. Adding
 * then finds the mounted volume that holds the path and records the root against that volume's id,
 * together with the path below its mount point.
 */
#include "core/library/LibraryRoots.h"

#include "core/library/LibraryDatabase.h"
#include "core/library/VolumeIdentity.h"

namespace fs = std::filesystem;

namespace relinkor::library {
namespace {

/// The disk that holds `path` among the volumes `mounted` now; the whole
/// system's ("/") when the mount table cannot be read.
MountedVolume volumeOf(const std::vector<MountedVolume>& mounted, const fs::path& path) {
    if (auto volume = volumeHolding(mounted, path)) {
        return *volume;
    }
    MountedVolume whole;
    whole.key = "path:/";
    whole.mountPoint = "/";
    return whole;
}

} // namespace

// The words the role column stores. Queries and readers compare against them, so changing one
// would leave existing rows unmatched.
std::string_view rootRoleWord(RootRole role) {
    return role == RootRole::Gigs ? "gigs" : "drive";
}

std::vector<Root> libraryRoots(Database& db) {
    std::vector<Root> roots;
    auto rows = db.prepare("SELECT id, volume_id, path, rel_path, role, target, scan_complete, "
                           "last_scan_at, error FROM root ORDER BY id");
    while (rows.step()) {
        Root root;
        root.id = rows.integer(0);
        root.volumeId = rows.integer(1);
        root.path = rows.bytes(2);
        root.relPath = rows.bytes(3);
        root.role = rows.text(4) == "drive" ? RootRole::Drive : RootRole::Gigs;
        if (!rows.isNull(5)) {
            root.target = static_cast<LinkCode>(rows.integer(5));
        }
        root.scanComplete = rows.integer(6) != 0;
        if (!rows.isNull(7)) {
            root.lastScanAt = rows.integer(7);
        }
        root.error = rows.text(8);
        roots.push_back(std::move(root));
    }
    return roots;
}

fs::path rootPathOf(const fs::path& path) {
    std::error_code error;
    fs::path full = fs::weakly_canonical(fs::absolute(path), error);
    if (error) {
        full = fs::absolute(path).lexically_normal();
    }
    // A trailing separator leaves an empty file name: "/media/usb/" becomes "/media/usb". The root
    // "/" has no relative part and stays as it is.
    if (full.has_relative_path() && !full.has_filename()) {
        full = full.parent_path();
    }
    return full;
}

bool addRoot(Database& db, const fs::path& path, RootRole role, std::optional<LinkCode> target,
             std::int64_t now) {
    const fs::path full = rootPathOf(path);
    // IS, unlike =, is true for two NULLs, so a root without a target is found again instead of
    // being added twice.
    auto known = db.prepare("SELECT 1 FROM root WHERE path = ?1 AND role = ?2 AND target IS ?3");
    // The path is bound as a blob here and in the insert, because SQLite never holds a blob equal
    // to a text.
    known.bindBlob(1, full.string()).bind(2, rootRoleWord(role));
    target ? known.bind(3, std::int64_t{*target}) : known.bindNull(3);
    if (known.step()) {
        return false;
    }
    std::error_code error;
    const auto mounted = mountedVolumes(error);
    const MountedVolume volume = volumeOf(mounted, full);
    const Recognised recognised = rememberVolume(db, volume, now, mounted);
    auto insert = db.prepare("INSERT INTO root (volume_id, path, rel_path, role, target, added_at) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.bind(1, recognised.id)
        .bindBlob(2, full.string())
        .bindBlob(3, pathOnVolume(volume, full).string())
        .bind(4, rootRoleWord(role));
    target ? insert.bind(5, std::int64_t{*target}) : insert.bindNull(5);
    insert.bind(6, now).run();
    return true;
}

int removeRoots(Database& db, const fs::path& path) {
    auto remove = db.prepare("DELETE FROM root WHERE path = ?1");
    remove.bindBlob(1, rootPathOf(path).string()).run();
    return db.changes();
}

bool forgetRoot(Database& db, std::int64_t root) {
    for (const char* table : {"ups_file", "drive_file"}) {
        db.prepare(std::string("DELETE FROM ") + table + " WHERE root_id = ?1").bind(1, root).run();
    }
    // The root goes last, so that changes() counts this delete and not the files' rows.
    db.prepare("DELETE FROM root WHERE id = ?1").bind(1, root).run();
    return db.changes() > 0;
}

} // namespace relinkor::library
