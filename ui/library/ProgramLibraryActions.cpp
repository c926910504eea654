/*
 * Carries out the library window's commands on the database, the drive folders' list and the
 * volume names. Adding a folder checks it first, then writes in one transaction. A scan turns root
 * ids into paths, waits until no other scan holds the lock, and then runs a session that takes the
 * lock itself. Progress goes back through the caller's callback, and a waiting or running scan
 * watches the caller's atomic flag for a cancel.
 */
#include "ui/library/ProgramLibraryActions.h"

#include "core/drives/DriveFolders.h"
#include "core/files/FileSystem.h"
#include "core/files/LockWithoutWaiting.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/LibraryRoots.h"
#include "core/library/ScanSession.h"
#include "core/library/VolumeNames.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace fs = std::filesystem;

namespace relinkor::ui {
namespace {

/// How often a scan waiting for another one looks whether it ended or the
/// user cancelled.
constexpr std::chrono::milliseconds kOtherScanPoll{100};

std::int64_t nowSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

// Throws when the path cannot be looked up or is no folder. Callers run it first, so a refused
// folder changes neither the list nor the database.
void requireFolder(const fs::path& path) {
    files::FileInfo info;
    const auto error = files::fileSystem().info(path, info);
    if (error || info.type != files::EntryType::Folder) {
        throw Error(ErrorId::NotAFolderToAdd, {path.string(), {}, {}});
    }
}

void addOne(const fs::path& libraryFile, const fs::path& root, library::RootRole role,
            std::optional<LinkCode> target) {
    auto db = library::Database::open(libraryFile);
    library::Transaction add(db);
    library::addRoot(db, root, role, target, nowSeconds());
    // Reached only when addRoot has returned without throwing.
    add.commit();
}

/// Waits while another scan (relinkor-cli's) holds the scan lock, telling
/// `progress` once; false when the user cancelled meanwhile. The lock is
/// not kept: the session takes it (and waits again, rarely, when another
/// scan took it between the two).
bool otherScanEnded(const fs::path& libraryFile, const LibraryActions::Progress& progress,
                    const std::atomic<bool>& cancel) {
    std::error_code error;
    auto lock = files::fileSystem().open(library::scanLockFileOf(libraryFile),
                                         files::OpenMode::Create, error);
    if (!lock) {
        return true; // the session says why it cannot lock
    }
    bool told = false;
    // Only Busy keeps the loop going. Any other outcome, an error too, ends the wait with true,
    // and the session then meets the problem itself.
    while (files::lockWithoutWaiting(*lock, error) == files::LockOutcome::Busy) {
        if (!told) {
            ScanProgress waiting;
            waiting.waitingForOther = true;
            progress(waiting);
            told = true;
        }
        // Looked at only while the lock is busy, once for each round, so a cancel is noticed after
        // about 100 ms at most. When the lock is free at the first try, the result is true even if
        // the flag is set.
        if (cancel.load()) {
            return false;
        }
        std::this_thread::sleep_for(kOtherScanPoll);
    }
    return true;
}

} // namespace

ProgramLibraryActions::ProgramLibraryActions(fs::path libraryFile, fs::path driveList,
                                             fs::path volumeNames)
    : libraryFile_(std::move(libraryFile)), driveList_(std::move(driveList)),
      volumeNames_(std::move(volumeNames)) {}

void ProgramLibraryActions::addRoot(const fs::path& folder) {
    requireFolder(folder);
    addOne(libraryFile_, library::rootPathOf(folder), library::RootRole::Gigs, std::nullopt);
}

void ProgramLibraryActions::addDriveRoot(LinkCode target, const fs::path& folder) {
    requireFolder(folder);
    const fs::path root = library::rootPathOf(folder);
    DriveFolders drives = readDriveFolders(driveList_);
    // The list is saved only when addDriveFolder reports true, while the root is added to the
    // database either way.
    if (addDriveFolder(drives, target, root)) {
        saveDriveFolders(driveList_, drives);
    }
    addOne(libraryFile_, root, library::RootRole::Drive, target);
}

void ProgramLibraryActions::scan(const std::vector<std::int64_t>& roots, const Progress& progress,
                                 const std::atomic<bool>& cancel) {
    library::ScanOptions options;
    if (!roots.empty()) {
        // This connection lives only inside the block, so it is closed before the wait and the
        // scan begin.
        auto db = library::Database::open(libraryFile_);
        for (const library::Root& root : library::libraryRoots(db)) {
            if (std::find(roots.begin(), roots.end(), root.id) != roots.end()) {
                options.roots.push_back(root.path);
            }
        }
        // Ids were given but none is a root any more. Going on would pass an empty list, the same
        // as when no roots were named at all.
        if (options.roots.empty()) {
            return; // forgotten meanwhile
        }
    }
    if (!otherScanEnded(libraryFile_, progress, cancel)) {
        return;
    }
    // The callbacks hold cancel and progress by reference, so they must not be used after this
    // call returns.
    options.cancelled = [&cancel] { return cancel.load(); };
    options.progress = [&progress](const library::ScanProgress& reached) {
        progress(ScanProgress{static_cast<std::int64_t>(reached.files),
                              static_cast<std::int64_t>(reached.bytes), reached.volume, false});
    };
    library::SessionNotes notes;
    // The session's own wait is reported in the same form as the one in otherScanEnded.
    notes.waiting = [&progress](const std::string&) {
        ScanProgress waiting;
        waiting.waitingForOther = true;
        progress(waiting);
    };
    library::runScanSession(libraryFile_, readDriveFolders(driveList_), options, notes);
}

bool ProgramLibraryActions::otherScanRuns() {
    std::error_code error;
    auto lock = files::fileSystem().open(library::scanLockFileOf(libraryFile_),
                                         files::OpenMode::Create, error);
    // The lock is let go with the file, at once: only whether it was free counts.
    return lock && files::lockWithoutWaiting(*lock, error) == files::LockOutcome::Busy;
}

// The result is dropped, so a caller that must tell a cancel from an ended scan looks at its own
// flag.
void ProgramLibraryActions::waitForOtherScan(const std::atomic<bool>& cancel) {
    otherScanEnded(
        libraryFile_, [](const ScanProgress&) {}, cancel);
}

void ProgramLibraryActions::forget(std::int64_t root) {
    auto db = library::Database::open(libraryFile_);
    library::Transaction forget(db);
    library::forgetRoot(db, root);
    forget.commit();
}

library::VolumeNames ProgramLibraryActions::diskNames() {
    return library::readVolumeNames(volumeNames_);
}

void ProgramLibraryActions::nameVolume(std::int64_t volume, const std::string& name) {
    auto db = library::Database::open(libraryFile_);
    // Names are kept under the volume's key, not its database id, so the key is fetched first.
    auto key = db.prepare("SELECT key FROM volume WHERE id = ?1");
    key.bind(1, volume);
    // An id without a volume leaves the names as they are, without an error.
    if (key.step()) {
        library::setVolumeName(volumeNames_, key.text(0), name);
    }
}

} // namespace relinkor::ui
