/*
 * Keeps one UPS file open and locked while a change is made to it. The constructor opens, locks,
 * checks and reads the file, and keeps its bytes and its length as the baseline for later checks.
 * write() then puts patches in place run by run, and finish() must follow to flush them, confirm
 * that the path still leads to this file, and close it. The running count in written_ decides
 * whether a failed write is reported as nothing written or as partly written.
 */
#include "core/edit/LockedUpsFile.h"

#include "core/edit/ByteRuns.h"
#include "core/files/FileAccess.h"
#include "core/files/FileLock.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"

#include <algorithm>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

/// How often an edit opens the path again when, once it holds the lock, the
/// path names another file than the one it opened (renamed over meanwhile).
constexpr int kOpenAttempts = 5;

} // namespace

LockedUpsFile::LockedUpsFile(const fs::path& path, std::chrono::milliseconds lockWait,
                             const std::function<void()>& waiting)
    : path_(path), name_(displayName(path)) {
    openAndLock(lockWait, waiting);
    // Read through the locked handle, so the lock has to be held first.
    bytes_ = readCheckedUpsBytes(*file_, path_);
    checked_ = infoOfOpenFile();
}

void LockedUpsFile::openAndLock(std::chrono::milliseconds lockWait,
                                const std::function<void()>& waiting) {
    using Clock = std::chrono::steady_clock;
    // One deadline covers all attempts: if a first attempt uses 2 of 5 seconds, the next has 3
    // left.
    const auto deadline = Clock::now() + lockWait;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        asUpsError([&] { files::requireRegularFileOrMissing(path_); });
        std::error_code error;
        // ReadWrite never creates a file and never truncates one.
        file_ = files::fileSystem().open(path_, files::OpenMode::ReadWrite, error);
        if (!file_) {
            throw UpsError(ErrorId::CannotOpenForWriting, {name_, {}, error.message()},
                           Written::Nothing);
        }
        // Unsupported locks pass: the checks after the writes still hold.
        files::LockOutcome outcome =
            files::lockExclusively(*file_, std::chrono::milliseconds(0), error);
        if (outcome == files::LockOutcome::Busy) {
            // The first try waits zero time, so the callback runs only when the lock is really
            // taken, and at most once.
            if (waiting && attempt == 0) {
                waiting();
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The time left is negative once the deadline has passed; the clamp turns that into
            // one more immediate try.
            outcome =
                files::lockExclusively(*file_, std::max(left, std::chrono::milliseconds(0)), error);
        }
        if (outcome == files::LockOutcome::Failed) {
            throw UpsError(ErrorId::CannotLock, {name_, {}, error.message()}, Written::Nothing);
        }
        if (outcome == files::LockOutcome::Busy) {
            break; // the wait is over
        }
        if (outcome == files::LockOutcome::Interrupted) {
            throw UpsError(ErrorId::Interrupted, {name_, {}, {}}, Written::Nothing);
        }
        // Compared only after locking, since a rename between open and lock would leave the lock
        // on a file the path no longer names. On a mismatch the loop opens the path again.
        if (infoOfOpenFile().sameFileAs(infoOfPath())) {
            return;
        }
        // Renamed over while this edit waited: the lock is on the old file.
    }
    // Held by another program for the whole wait, or renamed over at every attempt.
    throw UpsError(ErrorId::Busy, {name_, {}, {}}, Written::Nothing);
}

// Call this before write(): a failed read is reported as Written::Nothing.
std::vector<std::uint8_t> LockedUpsFile::readWhole() {
    try {
        return files::readWhole(*file_, name_);
    } catch (const FileError& error) {
        throw UpsError(error.saying(Written::Nothing));
    }
}

// Compares with the bytes read by the constructor, which write() does not update. An offset past
// the end counts as a mismatch, and an empty list gives true.
bool LockedUpsFile::holds(const std::vector<BytePatch>& expected) const {
    for (const auto& patch : expected) {
        if (patch.offset >= bytes_.size() || bytes_[patch.offset] != patch.value) {
            return false;
        }
    }
    return true;
}

void LockedUpsFile::write(const std::vector<BytePatch>& patches) {
    for (const ByteRun& run : byteRunsOf(patches)) {
        // Repeated before each run, because writing past a shortened end could make the file grow
        // again with a gap in it.
        requireCheckedLength();
        if (const auto error = file_->writeAt(run.offset, run.bytes.data(), run.bytes.size())) {
            failWrite(error, false);
        }
        // Counted only after success: if the first run fails the error says Nothing, if the third
        // fails it says Part.
        written_ += run.bytes.size();
    }
}

void LockedUpsFile::finish() {
    if (const auto error = file_->sync()) {
        failWrite(error, false);
    }
    // Checked after the flush and before the close, since the comparison needs the open handle.
    requireSameFileAtPath();
    if (const auto error = file_->close()) {
        failWrite(error, true);
    }
}

void LockedUpsFile::failWrite(const std::error_code& error, bool closing) const {
    // A failed close is reported as Part even when written_ is 0.
    throw UpsError(ErrorId::CannotWrite, {name_, {}, error.message()},
                   written_ == 0 && !closing ? Written::Nothing : Written::Part);
}

void LockedUpsFile::requireCheckedLength() const {
    const files::FileInfo now = infoOfOpenFile();
    // A file that has grown passes here; finish() is what insists on the exact length.
    if (now.size >= checked_.size) {
        return;
    }
    throw UpsError(ErrorId::CutShort,
                   {name_, {}, {}, {std::to_string(now.size), std::to_string(checked_.size)}},
                   written_ == 0 ? Written::Nothing : Written::Part);
}

void LockedUpsFile::requireSameFileAtPath() const {
    const files::FileInfo atPath = infoOfPath();
    if (atPath.type == files::EntryType::Missing) {
        throw UpsError(ErrorId::Removed, {name_, {}, {}});
    }
    if (!infoOfOpenFile().sameFileAs(atPath)) {
        throw UpsError(ErrorId::Replaced, {name_, {}, {}});
    }
    const files::FileInfo now = infoOfOpenFile();
    if (now.size < checked_.size) {
        // This looks up the size again and throws if the file is still short. If it has grown back
        // meanwhile the call returns, and the test below still fails on the size taken earlier.
        requireCheckedLength();
    }
    if (now.size != checked_.size) {
        throw UpsError(ErrorId::LengthChanged, {name_, {}, {}}, Written::Part);
    }
}

files::FileInfo LockedUpsFile::infoOfOpenFile() const {
    files::FileInfo info;
    if (const auto error = file_->info(info)) {
        failWrite(error, false);
    }
    return info;
}

files::FileInfo LockedUpsFile::infoOfPath() const {
    files::FileInfo info;
    files::fileSystem().info(path_, info); // a path that cannot be looked up names no file
    return info;
}

} // namespace relinkor
