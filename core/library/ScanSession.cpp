/*
 * Runs one scan of the library from start to end. runScanSession() opens the database, takes the
 * scan lock, checks the database if an earlier scan did not end, brings the drive roots in line
 * with the drive folders, and then scans. The database sits in an optional because the check may
 * close it, move its files aside and put a new one in the same variable. Check and repair rely on
 * the lock being held already.
 */
#include "core/library/ScanSession.h"

#include "core/files/FileLock.h"
#include "core/files/LockWithoutWaiting.h"
#include "core/files/SystemCalendar.h"
#include "core/library/DriveRoots.h"
#include "core/library/LibraryDatabase.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace fs = std::filesystem;

namespace relinkor::library {
namespace {

/// How long a second scan waits for the first: as long as any scan takes.
constexpr std::chrono::milliseconds kScanLockWait = std::chrono::hours(24);

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The returned file carries the lock, so the caller must keep it for the whole scan. The first try
// does not wait, which lets the waiting note be given just when another scan holds the lock.
std::unique_ptr<files::File> takeScanLock(const fs::path& libraryFile, const SessionNotes& notes) {
    const fs::path lockFile = scanLockFileOf(libraryFile);
    std::error_code error;
    auto file = files::fileSystem().open(lockFile, files::OpenMode::Create, error);
    if (!file) {
        throw LibraryError(ErrorId::CannotLockScan, {lockFile.string(), {}, error.message()});
    }
    auto outcome = files::lockWithoutWaiting(*file, error);
    if (outcome == files::LockOutcome::Busy) {
        if (notes.waiting) {
            notes.waiting("a scan is running; this one waits for it to end");
        }
        outcome = files::lockExclusively(*file, kScanLockWait, error);
    }
    // Unsupported passes as well: where files cannot be locked the scan still runs, but nothing
    // then keeps a second one out.
    if (outcome == files::LockOutcome::Locked || outcome == files::LockOutcome::Unsupported) {
        return file;
    }
    const std::string why = outcome == files::LockOutcome::Interrupted ? "interrupted"
                            : outcome == files::LockOutcome::Busy      ? "another scan kept it"
                                                                       : error.message();
    throw LibraryError(ErrorId::CannotLockScan, {lockFile.string(), {}, why});
}

bool uncleanScanUnchecked(Database& db) {
    auto rows = db.prepare("SELECT 1 FROM scan WHERE ended_at IS NULL AND checked_at IS NULL");
    return rows.step();
}

// The length is tested after a finding is added, so the one that crosses 200 characters is kept
// whole. Findings of 150, 80 and 40 characters give 150 + 2 + 80 = 232, and the third is dropped.
std::string joinedFindings(const std::vector<std::string>& findings) {
    std::string text;
    for (const auto& finding : findings) {
        text += (text.empty() ? "" : "; ") + finding;
        if (text.size() > 200) {
            break;
        }
    }
    return text;
}

} // namespace

fs::path scanLockFileOf(const fs::path& libraryFile) {
    return libraryFile.string() + ".scan-lock";
}

fs::path movedAsideName(const fs::path& libraryFile, std::int64_t secondsSince1970) {
    // The calendar counts years from 1900 and months from 0, hence the additions: 1706702400 gives
    // year 124 and month 0, written as 20240131T120000.
    const std::tm when = files::utcCalendar(static_cast<std::time_t>(secondsSince1970));
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02d", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    return libraryFile.string() + ".broken-" + stamp;
}

fs::path moveAsideAndRebuild(std::optional<Database>& db) {
    // The path is copied before the reset, which destroys the object it comes from. If the rename
    // then fails, the error leaves `db` empty, so a caller that catches it must not use the
    // database.
    const fs::path file = db->file();
    db.reset();
    const fs::path aside = movedAsideName(file, nowSeconds());
    auto& system = files::fileSystem();
    if (const auto error = system.rename(file, aside)) {
        throw LibraryError(ErrorId::LibraryFailed, {file.string(), {}, error.message()});
    }
    // SQLite finds these files by the database's name. Left behind, they would lie beside the new
    // database though they belong to the old one.
    for (const char* journal : {"-wal", "-shm"}) {
        system.rename(file.string() + journal, aside.string() + journal); // may not be there
    }
    db.emplace(Database::open(file));
    return aside;
}

std::optional<Error> checkAfterUncleanScan(std::optional<Database>& db) {
    if (!uncleanScanUnchecked(*db)) {
        return std::nullopt;
    }
    const auto findings = db->check();
    if (findings.empty()) {
        // The mark keeps later scans from repeating the check for the same unfinished scan. The
        // moved database needs none, as a new one takes its place.
        db->prepare("UPDATE scan SET checked_at = ?1 WHERE ended_at IS NULL AND checked_at IS NULL")
            .bind(1, nowSeconds())
            .run();
        return std::nullopt;
    }
    const fs::path file = db->file();
    const fs::path aside = moveAsideAndRebuild(db);
    return Error(ErrorId::LibraryMovedAside,
                 {file.string(), {}, {}, {aside.string(), joinedFindings(findings)}});
}

ScanReport runScanSession(const fs::path& libraryFile, const DriveFolders& drives,
                          const ScanOptions& options, const SessionNotes& notes) {
    std::optional<Database> db(Database::open(libraryFile));
    const auto lock = takeScanLock(libraryFile, notes);
    // From here on `db` may hold a new database, so nothing obtained from the earlier one may be
    // kept across this call.
    if (auto repaired = checkAfterUncleanScan(db); repaired && notes.repaired) {
        notes.repaired(*repaired);
    }
    {
        // The block ends the transaction before the scan starts. The commit is reached only when
        // the sync did not throw.
        Transaction sync(*db);
        syncDriveRoots(*db, drives, nowSeconds());
        sync.commit();
    }
    return scanLibrary(*db, options);
}

} // namespace relinkor::library
