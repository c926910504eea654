#include "core/library/LibrarySchema.h"

#include <array>

namespace relinkor::library {
namespace {

// Version 1. Times are seconds since 1970 (UTC); a file's times are
// nanoseconds. Paths below a root and names of files are kept as bytes
// (BLOB): a name on a disk need not be UTF-8.
//
// volume     a disk as it was recognised: `identity` says what identified
//            it (uuid, label, fingerprint, path) and `key` is that identity's
//            value, unique ("uuid:4A1B-22C0", "label:GIGS", "fingerprint:..",
//            "path:/media/usb"). `top_entries` is what the fingerprint was
//            taken of (the top folder's names and file sizes), so that a
//            fingerprint that changed a little still finds its volume.
// root       a folder tree the user added: gigs (UPS files) or drive (style
//            and song files for one link target, `target` its code). `path`
//            is the folder as added, `rel_path` the same below the volume's
//            mount point. `scan_complete` is set only when a walk of the root
//            has reached its end.
// content    one row per distinct file content (SHA-256 of the whole file).
//            `names_fp` is a digest of the memories' names and tempos (the
//            same for copies whose links differ), `links_fp` of their links,
//            equalizers and Disk Link Styles. `equalizer` is record 0's four
//            equalizer bytes; the link summaries are the main window's: how
//            many records link a style (a song) and the code they share
//            (link::kMixed when they differ).
// ups_file   one row per UPS file path; `content_id` is what it held when
//            last read. `state`: present, changed, missing, offline,
//            unreadable, not_ups, incomplete, busy. `recheck` marks a file
//            read too soon after its last change (within the file system's
//            timestamp granularity): the next scan reads it again.
//            `moved_from` is the missing file whose content a new path was
//            found to hold: the file was moved there.
// name       each name once, as its 8 bytes (`raw`), as text and folded for
//            search (`key`: letter case and accents dropped as by the
//            Memories filter); the index on `key` serves every question.
// memory     the 192 memories of each content. Its name indexes hold the
//            link beside the name (style with style_link, song with
//            midi_link), so "does a known gig link this name to that drive"
//            is answered from the index alone.
// dls        the Disk Link Styles of each content; its name index holds
//            the link too.
// drive_file the style (STL) and song (MID) files under the drive roots;
//            `name_key` is the name as the drive check matches it (letter
//            case folded).
// scan       one row per scan; `ended_at` stays empty for a scan that did
//            not end cleanly, and `checked_at` is when a later scan found it
//            so and checked the database.
constexpr std::string_view kVersion1 = R"sql(
CREATE TABLE volume (
    id INTEGER PRIMARY KEY,
    identity TEXT NOT NULL CHECK (identity IN ('uuid', 'label', 'fingerprint', 'path')),
    key TEXT NOT NULL UNIQUE,
    uuid TEXT,
    label TEXT,
    fs_type TEXT,
    source TEXT,
    fingerprint TEXT,
    top_entries BLOB,
    last_mount BLOB,
    last_seen_at INTEGER
);
CREATE TABLE root (
    id INTEGER PRIMARY KEY,
    volume_id INTEGER NOT NULL REFERENCES volume (id),
    path BLOB NOT NULL,
    rel_path BLOB NOT NULL,
    role TEXT NOT NULL CHECK (role IN ('gigs', 'drive')),
    target INTEGER,
    added_at INTEGER NOT NULL,
    last_scan_at INTEGER,
    scan_complete INTEGER NOT NULL DEFAULT 0,
    state TEXT,
    error TEXT,
    UNIQUE (path, role, target)
);
CREATE INDEX root_volume ON root (volume_id);
CREATE TABLE content (
    id INTEGER PRIMARY KEY,
    sha256 BLOB NOT NULL UNIQUE,
    length INTEGER NOT NULL,
    names_fp BLOB NOT NULL,
    links_fp BLOB NOT NULL,
    equalizer BLOB NOT NULL,
    style_count INTEGER NOT NULL,
    style_code INTEGER NOT NULL,
    midi_count INTEGER NOT NULL,
    midi_code INTEGER NOT NULL
);
CREATE INDEX content_names ON content (names_fp);
CREATE TABLE ups_file (
    id INTEGER PRIMARY KEY,
    root_id INTEGER NOT NULL REFERENCES root (id) ON DELETE CASCADE,
    rel_path BLOB NOT NULL,
    size INTEGER,
    mtime_ns INTEGER,
    ctime_ns INTEGER,
    inode INTEGER,
    content_id INTEGER REFERENCES content (id),
    state TEXT NOT NULL CHECK (state IN ('present', 'changed', 'missing', 'offline',
                                         'unreadable', 'not_ups', 'incomplete', 'busy')),
    error TEXT,
    recheck INTEGER NOT NULL DEFAULT 0,
    first_seen_at INTEGER NOT NULL,
    last_seen_at INTEGER,
    moved_from INTEGER,
    UNIQUE (root_id, rel_path)
);
CREATE INDEX ups_file_content ON ups_file (content_id);
CREATE TABLE name (
    id INTEGER PRIMARY KEY,
    raw BLOB NOT NULL UNIQUE,
    text TEXT NOT NULL,
    key TEXT NOT NULL
);
CREATE INDEX name_key ON name (key);
CREATE TABLE memory (
    content_id INTEGER NOT NULL REFERENCES content (id) ON DELETE CASCADE,
    idx INTEGER NOT NULL,
    perf INTEGER NOT NULL REFERENCES name (id),
    style INTEGER NOT NULL REFERENCES name (id),
    song INTEGER NOT NULL REFERENCES name (id),
    style_link INTEGER NOT NULL,
    midi_link INTEGER NOT NULL,
    tempo INTEGER NOT NULL,
    PRIMARY KEY (content_id, idx)
) WITHOUT ROWID;
CREATE INDEX memory_perf ON memory (perf);
CREATE INDEX memory_style ON memory (style, style_link);
CREATE INDEX memory_song ON memory (song, midi_link);
CREATE TABLE dls (
    content_id INTEGER NOT NULL REFERENCES content (id) ON DELETE CASCADE,
    idx INTEGER NOT NULL,
    name INTEGER NOT NULL REFERENCES name (id),
    link INTEGER NOT NULL,
    PRIMARY KEY (content_id, idx)
) WITHOUT ROWID;
CREATE INDEX dls_name ON dls (name, link);
CREATE TABLE drive_file (
    id INTEGER PRIMARY KEY,
    root_id INTEGER NOT NULL REFERENCES root (id) ON DELETE CASCADE,
    rel_path BLOB NOT NULL,
    name BLOB NOT NULL,
    name_key TEXT NOT NULL,
    ext TEXT NOT NULL,
    size INTEGER,
    mtime_ns INTEGER,
    ctime_ns INTEGER,
    inode INTEGER,
    state TEXT NOT NULL CHECK (state IN ('present', 'changed', 'missing', 'offline',
                                         'unreadable')),
    first_seen_at INTEGER NOT NULL,
    last_seen_at INTEGER,
    UNIQUE (root_id, rel_path)
);
CREATE INDEX drive_file_key ON drive_file (name_key);
CREATE TABLE scan (
    id INTEGER PRIMARY KEY,
    started_at INTEGER NOT NULL,
    ended_at INTEGER,
    verify INTEGER NOT NULL DEFAULT 0,
    files_read INTEGER NOT NULL DEFAULT 0,
    bytes_read INTEGER NOT NULL DEFAULT 0,
    files_seen INTEGER NOT NULL DEFAULT 0,
    checked_at INTEGER
);
)sql";

constexpr std::array<std::string_view, kSchemaVersion> kMigrations{kVersion1};

} // namespace

std::string_view migrationFrom(int from) {
    if (from < 0 || from >= kSchemaVersion) {
        return {};
    }
    return kMigrations[static_cast<std::size_t>(from)];
}

} // namespace relinkor::library
