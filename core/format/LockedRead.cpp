/*
 * Opens a file and takes the shared lock before handing it out, so a caller never reads ahead of
 * the lock. Each lock outcome ends in the open file or a UpsError; on an error the local pointer
 * destroys the file object.
 */
#include "core/format/LockedRead.h"

#include "core/files/FileAccess.h"
#include "core/files/FileLock.h"
#include "core/format/UpsFile.h"

namespace relinkor {

std::unique_ptr<files::File> openLockedForReading(const std::filesystem::path& path,
                                                  std::chrono::milliseconds lockWait) {
    auto file = asUpsError([&] { return files::openForReading(path); });
    std::error_code error;
    switch (files::lockShared(*file, lockWait, error)) {
    case files::LockOutcome::Locked:
    case files::LockOutcome::Unsupported:
        return file;
    case files::LockOutcome::Busy:
        throw UpsError(ErrorId::Busy, {displayName(path), {}, {}});
    case files::LockOutcome::Interrupted:
        throw UpsError(ErrorId::Interrupted, {displayName(path), {}, {}});
    case files::LockOutcome::Failed:
        // Leaves the switch for the final throw, which adds the system's message from error.
        break;
    }
    throw UpsError(ErrorId::CannotLock, {displayName(path), {}, error.message()});
}

} // namespace relinkor
