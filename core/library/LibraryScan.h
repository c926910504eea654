#pragma once
// The scan: every root walked on its disk, each UPS file read only when it
// changed since the library last read it, each style and song file of a
// drive root noted, committed in batches as it goes. A root counts as
// complete only when its walk reached the end; a file is missing only when
// its disk is mounted, its root could be read and the walk of that root
// finished; the files of a disk that is not mounted are offline. The scan
// opens every file read-only and writes, renames and removes none of them.

#include "core/library/FileState.h"
#include "core/library/LibraryRoots.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace relinkor::library {

class Database;

/// How far a scan has come, for a progress line.
struct ScanProgress {
    std::size_t files = 0;   // files looked at
    std::uint64_t bytes = 0; // bytes read
    std::string volume;      // the disk of the root being walked ("path:/media/usb")
};

struct ScanOptions {
    bool verify = false;                      // read and hash every file, changed or not
    std::vector<std::filesystem::path> roots; // only these roots (as added); empty: all
    std::size_t batchFiles = 256;             // files read between two commits
    std::function<bool()> cancelled;          // asked before each entry: true stops the scan
    std::function<void(const ScanProgress&)> progress;
    std::function<void(int)> afterCommit; // told the number of each commit (for tests)
};

/// A file found at a new path with the content of a missing one.
struct MovedFile {
    std::filesystem::path from; // the missing file's path
    std::filesystem::path to;
};

struct RootReport {
    Root root;
    bool online = false;
    bool complete = false;                          // the walk reached its end
    std::filesystem::path placedAt;                 // where it was walked
    std::size_t seen = 0;                           // files of its kind found
    std::size_t read = 0;                           // of them, read
    std::map<FileState, std::size_t> became;        // files that took a state at this scan
    std::vector<std::filesystem::path> mountPoints; // other disks inside it: to add as roots
    std::vector<std::pair<std::filesystem::path, std::string>> failures; // folders not read
    std::vector<std::filesystem::path> links; // symbolic links not followed
};

struct ScanReport {
    std::int64_t scanId = 0;
    bool cancelled = false;
    std::size_t filesRead = 0;
    std::uint64_t bytesRead = 0;
    std::vector<RootReport> roots;
    std::vector<MovedFile> moved;
};

/// Scans the roots of `db` (the drive roots brought in line with the drive
/// folders first, see syncDriveRoots). The caller holds the scan lock.
/// Throws LibraryError for a failure of the database.
ScanReport scanLibrary(Database& db, const ScanOptions& options);

} // namespace relinkor::library
