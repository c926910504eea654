#pragma once
// What the Library window shows, read from the library's database as typed
// rows: the volumes and their roots, the counts of the status line, the
// gigs, their memories, the drive roots' files with how many gigs use each,
// the groups of copies and which gigs are ready. No texts: a window words
// them. Only reads.

#include "core/format/LinkCode.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace relinkor::library {

class Database;

/// A root as the last scan recorded it.
struct RootRow {
    std::int64_t id = 0;
    std::filesystem::path path; // as added
    bool drive = false;         // a drive root (style and song files) or a gig root
    LinkCode target = 0;        // a drive root's link target
    /// As recorded: "online", "offline", "missing", or empty before its first scan.
    std::string state;
    std::optional<std::int64_t> lastScanAt; // seconds since 1970
    bool complete = false;                  // the last walk reached its end
    std::string error;                      // why it could not be read, when recorded
};

/// A volume with its roots, in the order they were added.
struct VolumeRow {
    std::int64_t id = 0;
    std::string key;   // "uuid:4A1B-22C0", "label:GIGS", "path:/media/usb"
    std::string label; // empty when the disk has none
    std::filesystem::path lastMount;
    std::optional<std::int64_t> lastSeenAt;
    std::vector<RootRow> roots;
};

/// The volumes of the library, by id, each with its roots.
std::vector<VolumeRow> volumeTree(Database& db);

/// The numbers of the status line.
struct LibraryCounts {
    std::int64_t upsFiles = 0;              // every UPS file known, in any state
    std::int64_t offline = 0;               // of which on disks not plugged in
    std::optional<std::int64_t> lastScanAt; // when the last scan ended
};

LibraryCounts libraryCounts(Database& db);

/// One UPS file known to the library.
struct GigRow {
    std::int64_t id = 0;
    std::int64_t contentId = 0; // 0 when nothing of it was ever read
    std::filesystem::path path;
    std::string state; // the ups_file's recorded state: "present", "offline", ...
    int styleCount = 0;
    LinkCode styleCode = 0;
    int midiCount = 0;
    LinkCode midiCode = 0;
    std::array<std::uint8_t, 4> equalizer{}; // record 0's four equalizer bytes
    std::optional<std::int64_t> modifiedNs;  // the file's mtime, nanoseconds
    std::optional<std::int64_t> lastSeenAt;  // seconds since 1970
    int copies = 0;                          // the other files with the same content
    std::int64_t volumeId = 0;               // its root's volume
    std::string volumeKey;                   // "uuid:4A1B-22C0"
    std::string volumeLabel;                 // empty when the disk has none
};

/// Every UPS file known, by path.
std::vector<GigRow> gigRows(Database& db);

/// A name of the name table: as a window shows it, and folded for search.
struct NameRow {
    std::string text;
    std::string key;
};

/// One memory of a content; its names are places in MemoryTable::names.
struct MemoryRow {
    std::uint32_t perf = 0;
    std::uint32_t style = 0;
    std::uint32_t song = 0;
    std::uint8_t index = 0; // 0 for A11
    LinkCode styleLink = 0;
    LinkCode midiLink = 0;
    std::uint8_t tempo = 0;
};

/// The memories of every content, each content's in memory order; the
/// memories of a gig are its content's.
struct MemoryTable {
    std::vector<NameRow> names;
    std::unordered_map<std::int64_t, std::vector<MemoryRow>> byContent;
    /// The names of each content's Disk Link Styles, as places in `names`.
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> dlsByContent;
};

MemoryTable memoryTable(Database& db);

/// A style or song file under a drive root.
struct DriveFileRow {
    std::int64_t id = 0;
    std::int64_t rootId = 0;
    LinkCode target = 0; // its root's target
    std::filesystem::path path;
    std::string name; // the file's name, as bytes
    bool style = false;
    std::optional<std::int64_t> size;
    std::string state;
    int gigsUsing = 0; // the known gigs one of whose memories or Disk Link Styles loads it
};

/// The drive roots' files. A style file is used by a gig when one of its
/// memories (or Disk Link Styles) links the file's root's target and names
/// it, matched as the drive check matches (nameCaseKey); a song likewise by
/// its name without the extension. Gigs known to be missing use nothing.
std::vector<DriveFileRow> driveFileRows(Database& db);

/// A group of gigs that are copies of one another: the same bytes, or the
/// same memories (names and tempos) with other links, equalizers or Disk
/// Link Styles.
struct CopyGroup {
    bool sameBytes = true;
    std::vector<std::int64_t> gigIds; // by path
    // For a group of near-copies: what differs between its contents.
    bool styleLinksDiffer = false;
    bool midiLinksDiffer = false;
    bool equalizerDiffers = false;
    bool diskLinkStylesDiffer = false;
};

/// The groups of copies (by SHA-256) and of near-copies (by the names'
/// fingerprint, more than one content). This is the window's own reading
/// until the library's `copies` question takes its place.
std::vector<CopyGroup> copyGroups(Database& db);

/// A file a gig needs that no drive root of its link holds.
struct LackedFile {
    bool style = true;
    LinkCode target = 0;
    std::string name; // "POP1.STL", or a song's name without its extension
};

/// Whether a gig finds every style and song in the drive roots.
struct ReadyRow {
    std::int64_t gigId = 0;
    std::vector<LackedFile> lacking; // empty: ready
};

/// For every gig read at least once: what the drive roots of its links'
/// targets lack. This is the window's own reading until the library's
/// `ready` question takes its place.
std::vector<ReadyRow> readyRows(Database& db);

} // namespace relinkor::library
