#pragma once
// A whole scan as the command line and the window start it: the library
// opened, the scan's lock beside it taken (one scan at a time: a second one
// waits), the database checked when the last scan did not end cleanly and
// moved aside to be built again when it fails the check, the drive roots
// brought in line with the drive folders, and the scan itself.

#include "core/drives/DriveFolders.h"
#include "core/errors/Error.h"
#include "core/library/LibraryScan.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace relinkor::library {

class Database;

/// The lock file of the scans of `libraryFile`: "library.sqlite.scan-lock" beside it.
std::filesystem::path scanLockFileOf(const std::filesystem::path& libraryFile);

/// Where a database that failed its check is moved:
/// "library.sqlite.broken-20240131T120000" beside it, the time in UTC.
std::filesystem::path movedAsideName(const std::filesystem::path& libraryFile,
                                     std::int64_t secondsSince1970);

/// Checks `db` (quick_check) when a scan did not end cleanly and no later
/// scan checked it since; a database that fails is moved aside and opened
/// afresh. Returns the failure of the check as a message (LibraryMovedAside)
/// when it moved the database, nothing otherwise. Needs the scan's lock.
std::optional<Error> checkAfterUncleanScan(std::optional<Database>& db);

/// Moves the database and its journal aside (movedAsideName) and opens a
/// new one in its place; where it went. `db` is closed first.
std::filesystem::path moveAsideAndRebuild(std::optional<Database>& db);

struct SessionNotes {
    /// "a scan is running": said once while this scan waits for another.
    std::function<void(const std::string&)> waiting;
    /// A message about the library itself (moved aside).
    std::function<void(const Error&)> repaired;
};

/// Runs a scan of the library at `libraryFile` with the drive folders
/// `drives`. Throws LibraryError.
ScanReport runScanSession(const std::filesystem::path& libraryFile, const DriveFolders& drives,
                          const ScanOptions& options, const SessionNotes& notes);

} // namespace relinkor::library
