/*
 * Fills a library database with rows like a scan's and can put matching files on disk. A volume
 * comes first, then a root on it, then gigs or drive files in that root, each step taking the id
 * an earlier one returned. rootFolders_ keeps each root's folder by id, so that gig and driveFile
 * know where to write.
 */
#include "tests/support/LibraryFixture.h"

#include "core/files/Digest.h"
#include "core/format/UpsParser.h"
#include "core/library/ContentStore.h"
#include "core/library/VolumeIdentity.h"
#include "core/text/TextMatch.h"
#include "tests/support/UpsFixture.h"

#include <fstream>

namespace fs = std::filesystem;

namespace relinkor::testing {
namespace {

// One fixed time instead of the clock, so the times set here are the same on each run.
constexpr std::int64_t kSeenAt = 1700000000;

// Works on the text of the paths alone: "/media/stick/gigs" below "/media/stick" gives "gigs", and
// the mount point itself gives "" rather than ".".
std::string below(const fs::path& mountPoint, const fs::path& folder) {
    const auto relative = folder.lexically_relative(mountPoint).string();
    return relative == "." ? std::string() : relative;
}

} // namespace

LibraryFixture::LibraryFixture(library::Database db) : db_(std::move(db)) {}

std::int64_t LibraryFixture::volume(const fs::path& mountPoint, const std::string& uuid) {
    library::MountedVolume volume;
    volume.identity = library::IdentityKind::Uuid;
    volume.key = "uuid:" + uuid;
    volume.uuid = uuid;
    volume.fsType = "vfat";
    volume.mountPoint = mountPoint;
    return library::rememberVolume(db_, volume, kSeenAt).id;
}

std::int64_t LibraryFixture::gigRoot(std::int64_t volume, const fs::path& mountPoint,
                                     const fs::path& folder, bool complete) {
    // ?4 fills both added_at and last_scan_at. Paths are bound as blobs, which keep a file name's
    // bytes even when they are not valid UTF-8.
    auto add = db_.prepare("INSERT INTO root (volume_id, path, rel_path, role, added_at, "
                           "last_scan_at, scan_complete) VALUES (?1, ?2, ?3, 'gigs', ?4, ?4, ?5)");
    add.bind(1, volume)
        .bindBlob(2, folder.string())
        .bindBlob(3, below(mountPoint, folder))
        .bind(4, kSeenAt)
        .bind(5, std::int64_t{complete ? 1 : 0});
    add.run();
    rootFolders_[db_.lastInsertId()] = folder;
    return db_.lastInsertId();
}

std::int64_t LibraryFixture::driveRoot(std::int64_t volume, const fs::path& mountPoint,
                                       const fs::path& folder, LinkCode target) {
    // A drive root has no `complete` choice: scan_complete is fixed at 1 in the statement.
    auto add = db_.prepare("INSERT INTO root (volume_id, path, rel_path, role, target, added_at, "
                           "last_scan_at, scan_complete) VALUES (?1, ?2, ?3, 'drive', ?4, ?5, "
                           "?5, 1)");
    add.bind(1, volume)
        .bindBlob(2, folder.string())
        .bindBlob(3, below(mountPoint, folder))
        .bind(4, std::int64_t{target})
        .bind(5, kSeenAt);
    add.run();
    rootFolders_[db_.lastInsertId()] = folder;
    return db_.lastInsertId();
}

void LibraryFixture::rootState(std::int64_t root, std::string_view state) {
    // Rows are matched by id, so an unknown root leaves the table unchanged.
    auto set = db_.prepare("UPDATE root SET state = ?1 WHERE id = ?2");
    set.bind(1, state).bind(2, root);
    set.run();
}

std::int64_t LibraryFixture::gig(std::int64_t root, const std::string& relPath,
                                 const UpsFixture& gig, std::string_view state, bool onDisk) {
    const auto& bytes = gig.bytes();
    if (onDisk) {
        // at() throws for a root this fixture did not add; with `onDisk` false the folder is not
        // looked up at all.
        fs::create_directories((rootFolders_.at(root) / relPath).parent_path());
        gig.writeTo(rootFolders_.at(root) / relPath);
    }
    const auto data = parseUpsData(bytes.data(), bytes.size(), relPath);
    // The content has to be stored first, since its id goes into the ups_file row.
    const auto content = library::storeContent(db_, Digest::of(bytes), bytes.size(), data);
    auto add = db_.prepare("INSERT INTO ups_file (root_id, rel_path, size, content_id, state, "
                           "first_seen_at, last_seen_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)");
    add.bind(1, root)
        .bindBlob(2, relPath)
        .bind(3, static_cast<std::int64_t>(bytes.size()))
        .bind(4, content)
        .bind(5, state)
        .bind(6, kSeenAt);
    add.run();
    // Must directly follow the insert above: another one in between would put its own id here.
    return db_.lastInsertId();
}

void LibraryFixture::driveFile(std::int64_t root, const std::string& name, std::uint64_t size,
                               std::string_view state, bool onDisk) {
    if (onDisk) {
        fs::create_directories(rootFolders_.at(root));
        // The bytes are filler, but as many as `size` says, so the file and its row agree.
        std::ofstream(rootFolders_.at(root) / name, std::ios::binary) << std::string(size, 'x');
    }
    // The last dot decides: "A.B.MID" gives the extension "MID", a name without a dot gives "".
    // Case is kept, unlike in name_key.
    const auto dot = name.rfind('.');
    auto add = db_.prepare("INSERT INTO drive_file (root_id, rel_path, name, name_key, ext, size, "
                           "state, first_seen_at, last_seen_at) VALUES (?1, ?2, ?2, ?3, ?4, ?5, "
                           "?6, ?7, ?7)");
    add.bind(1, root)
        .bindBlob(2, name)
        .bind(3, nameCaseKey(name))
        .bind(4, dot == std::string::npos ? std::string() : name.substr(dot + 1))
        .bind(5, static_cast<std::int64_t>(size))
        .bind(6, state)
        .bind(7, kSeenAt);
    add.run();
}

// BEGIN does not nest, so end() has to come before the next begin(). Rows added in between are
// committed together.
void LibraryFixture::begin() {
    db_.execute("BEGIN");
}

void LibraryFixture::end() {
    db_.execute("COMMIT");
}

} // namespace relinkor::testing
