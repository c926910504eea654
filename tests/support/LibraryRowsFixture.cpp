/*
 * Fills an in-memory library database with direct INSERT statements, so that a test chooses the
 * states and times that it wants to find there. A content is the exception: its rows come from
 * parsing real UPS bytes and handing them to the content store. The calls build on one another
 * through the ids they return: a volume's id goes into a root, and the ids of a root and a content
 * go into a gig. All of them write through the one connection db_.
 */
#include "tests/support/LibraryRowsFixture.h"

#include "core/files/Digest.h"
#include "core/format/UpsParser.h"
#include "core/library/ContentStore.h"
#include "tests/support/UpsFixture.h"

namespace relinkor::testing {

using library::Database;

LibraryRowsFixture::LibraryRowsFixture() : db_(Database::inMemory()) {}

std::int64_t LibraryRowsFixture::volume(std::string_view key, std::string_view mount,
                                        std::int64_t seenAt, std::string_view label) {
    // The statement fixes identity to 'path'; the other values are bound by number, so the label
    // can be bound last.
    auto add = db_.prepare("INSERT INTO volume (identity, key, label, last_mount, last_seen_at) "
                           "VALUES ('path', ?1, ?2, ?3, ?4)");
    add.bind(1, key).bindBlob(3, mount).bind(4, seenAt);
    // No label is stored as NULL, not as empty text.
    if (label.empty()) {
        add.bindNull(2);
    } else {
        add.bind(2, label);
    }
    add.run();
    // Read straight after the insert, since a later insert on the same connection would change it.
    return db_.lastInsertId();
}

std::int64_t LibraryRowsFixture::addRoot(std::int64_t volume, std::string_view path,
                                         std::string_view role, std::int64_t target,
                                         std::string_view state, std::int64_t scannedAt) {
    // ?2 fills both path and rel_path, and each root counts as completely scanned (scan_complete
    // 1).
    auto add = db_.prepare("INSERT INTO root (volume_id, path, rel_path, role, target, added_at, "
                           "last_scan_at, scan_complete, state) "
                           "VALUES (?1, ?2, ?2, ?3, ?4, 1, ?5, 1, ?6)");
    add.bind(1, volume).bindBlob(2, path).bind(3, role).bind(5, scannedAt).bind(6, state);
    // Any negative target becomes NULL, which is how root() asks for none with -1; 0 is kept as a
    // code.
    if (target < 0) {
        add.bindNull(4);
    } else {
        add.bind(4, target);
    }
    add.run();
    return db_.lastInsertId();
}

std::int64_t LibraryRowsFixture::root(std::int64_t volume, std::string_view path,
                                      std::string_view state, std::int64_t scannedAt) {
    return addRoot(volume, path, "gigs", -1, state, scannedAt);
}

std::int64_t LibraryRowsFixture::driveRoot(std::int64_t volume, std::string_view path,
                                           LinkCode target, std::string_view state,
                                           std::int64_t scannedAt) {
    return addRoot(volume, path, "drive", target, state, scannedAt);
}

std::int64_t LibraryRowsFixture::content(const UpsFixture& file) {
    const auto& bytes = file.bytes();
    const auto data = parseUpsData(bytes.data(), bytes.size(), "gig.ups");
    // Parsing is done before the transaction begins, and the commit is reached only if
    // storeContent() returns normally.
    library::Transaction transaction(db_);
    const std::int64_t id = library::storeContent(db_, Digest::of(bytes), bytes.size(), data);
    transaction.commit();
    return id;
}

std::int64_t LibraryRowsFixture::gig(std::int64_t root, std::string_view relPath,
                                     std::int64_t content, std::string_view state,
                                     std::int64_t modifiedAt, std::int64_t seenAt) {
    // The size is 89469 for each row, whatever the content holds, and first_seen_at is 1.
    auto add = db_.prepare("INSERT INTO ups_file (root_id, rel_path, size, mtime_ns, content_id, "
                           "state, first_seen_at, last_seen_at) "
                           "VALUES (?1, ?2, 89469, ?3, ?4, ?5, 1, ?6)");
    // The modification time comes in seconds and is stored in nanoseconds: the default 900 becomes
    // 900000000000. seenAt is stored as given.
    add.bind(1, root).bindBlob(2, relPath).bind(3, modifiedAt * 1000000000).bind(5, state);
    add.bind(6, seenAt);
    if (content == 0) {
        add.bindNull(4);
    } else {
        add.bind(4, content);
    }
    add.run();
    return db_.lastInsertId();
}

std::int64_t LibraryRowsFixture::driveFile(std::int64_t root, std::string_view name,
                                           std::string_view state, std::int64_t size) {
    // The extension is what follows the last dot, in the case given: "POP1.STL" gives "STL".
    // Without a dot, or with one at the end, it is empty.
    const std::string_view ext =
        name.substr(name.rfind('.') == std::string_view::npos ? name.size() : name.rfind('.') + 1);
    auto add = db_.prepare("INSERT INTO drive_file (root_id, rel_path, name, name_key, ext, size, "
                           "state, first_seen_at) VALUES (?1, ?2, ?2, ?3, ?4, ?5, ?6, 1)");
    // The name also serves as name_key just as it is, with no folding of case, so pass it in the
    // form that lookups expect.
    add.bind(1, root).bindBlob(2, name).bind(3, name).bind(4, ext).bind(5, size).bind(6, state);
    add.run();
    return db_.lastInsertId();
}

void LibraryRowsFixture::scan(std::int64_t startedAt, std::int64_t endedAt) {
    auto add = db_.prepare("INSERT INTO scan (started_at, ended_at) VALUES (?1, ?2)");
    add.bind(1, startedAt);
    // An end of 0 is stored as NULL, the mark of a scan that has no end time.
    if (endedAt == 0) {
        add.bindNull(2);
    } else {
        add.bind(2, endedAt);
    }
    add.run();
}

} // namespace relinkor::testing
