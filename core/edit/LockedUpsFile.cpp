#include "core/edit/LockedUpsFile.h"

#include "core/files/FileLock.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"

#include <algorithm>
#include <sys/stat.h>
#include <sys/types.h>

namespace relinkor {

namespace fs = std::filesystem;
using Kind = UpsError::Kind;

namespace {

/// How often an edit opens the path again when, once it holds the lock, the
/// path names another file than the one it opened (renamed over meanwhile).
constexpr int kOpenAttempts = 5;

const char* const kPartlyChanged = "The file may be partly changed; check it against your copy.";

} // namespace

LockedUpsFile::LockedUpsFile(const fs::path& path, std::chrono::milliseconds lockWait)
    : path_(path), name_(displayName(path)) {
    openAndLock(lockWait);
    bytes_ = detail::readCheckedUpsBytes(file_, path_);
    checked_ = identityOfHandle();
}

void LockedUpsFile::openAndLock(std::chrono::milliseconds lockWait) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + lockWait;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        detail::requireRegularFileOrMissing(path_);
        // "r+b" never creates a file and never truncates one.
        file_ = detail::StdioFile(path_, "r+b");
        if (!file_) {
            throw UpsError(Kind::Io, "Cannot open " + name_ + " for writing: " +
                                         detail::systemReason() + ". Nothing was written.");
        }
        // Unbuffered (set before any other use of the stream), so that a
        // write that fails is reported at its own byte and written_ counts
        // only the bytes that reached the file.
        std::setvbuf(file_.get(), nullptr, _IONBF, 0);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        switch (
            detail::lockExclusively(file_.get(), std::max(left, std::chrono::milliseconds(0)))) {
        case detail::LockOutcome::Locked:
        case detail::LockOutcome::Unsupported: // the checks after the writes still hold
            break;
        case detail::LockOutcome::Busy:
            throw UpsError(Kind::Busy,
                           name_ + " is being changed by another program. Nothing was written.");
        case detail::LockOutcome::Failed:
            throw UpsError(Kind::Io, "Cannot lock " + name_ + " against other programs: " +
                                         detail::systemReason() + ". Nothing was written.");
        }
        if (sameFile(identityOfHandle(), identityOfPath(path_))) {
            return;
        }
        // Renamed over while this edit waited: the lock is on the old file.
    }
    throw UpsError(Kind::Busy,
                   name_ + " is being changed by another program. Nothing was written.");
}

std::vector<std::uint8_t> LockedUpsFile::readWhole() {
    if (std::fseek(file_.get(), 0, SEEK_SET) != 0) {
        throw UpsError(Kind::Io, "Cannot read " + name_ + ": " + detail::systemReason() +
                                     ". Nothing was written.");
    }
    try {
        return detail::readToEnd(file_, name_);
    } catch (const UpsError& error) {
        throw UpsError(error.kind(), std::string(error.what()) + " Nothing was written.");
    }
}

bool LockedUpsFile::holds(const std::vector<BytePatch>& expected) const {
    for (const auto& patch : expected) {
        if (patch.offset >= bytes_.size() || bytes_[patch.offset] != patch.value) {
            return false;
        }
    }
    return true;
}

void LockedUpsFile::write(const std::vector<BytePatch>& patches) {
    for (const auto& patch : patches) {
        requireCheckedLength();
        if (std::fseek(file_.get(), static_cast<long>(patch.offset), SEEK_SET) != 0 ||
            std::fputc(patch.value, file_.get()) == EOF) {
            failWrite(false);
        }
        ++written_;
    }
}

void LockedUpsFile::finish() {
    if (!detail::syncToDisk(file_)) {
        failWrite(false);
    }
    requireSameFileAtPath();
    if (!file_.close()) {
        failWrite(true);
    }
}

void LockedUpsFile::failWrite(bool closing) const {
    const std::string reason = detail::systemReason();
    if (written_ == 0 && !closing) {
        throw UpsError(Kind::Io,
                       "Cannot write " + name_ + ": " + reason + ". Nothing was written.");
    }
    throw UpsError(Kind::PartlyWritten,
                   "Cannot write " + name_ + ": " + reason + ". " + kPartlyChanged);
}

void LockedUpsFile::requireCheckedLength() const {
    const Identity now = identityOfHandle();
    if (now.size >= checked_.size) {
        return;
    }
    throw UpsError(Kind::ChangedDuringEdit,
                   name_ + " was cut short while it was being changed: it holds " +
                       std::to_string(now.size) + " bytes now, " + std::to_string(checked_.size) +
                       " before. " + (written_ == 0 ? "Nothing was written." : kPartlyChanged));
}

void LockedUpsFile::requireSameFileAtPath() const {
    const Identity atPath = identityOfPath(path_);
    if (atPath.known && !sameFile(identityOfHandle(), atPath)) {
        throw UpsError(Kind::ChangedDuringEdit,
                       name_ + " was replaced while it was being changed: the changes went to "
                               "the old file.");
    }
    if (!atPath.known && checked_.known) {
        throw UpsError(Kind::ChangedDuringEdit,
                       name_ + " was removed while it was being changed: the changes went to "
                               "the removed file.");
    }
    const Identity now = identityOfHandle();
    if (now.size < checked_.size) {
        requireCheckedLength();
    }
    if (now.size != checked_.size) {
        throw UpsError(Kind::ChangedDuringEdit,
                       name_ +
                           " changed its length while it was being changed: another "
                           "program wrote to it. " +
                           std::string(kPartlyChanged));
    }
}

LockedUpsFile::Identity LockedUpsFile::identityOfHandle() const {
    Identity identity;
#if defined(_WIN32)
    struct _stat64 info {};
    if (_fstat64(_fileno(file_.get()), &info) != 0) {
        failWrite(false);
    }
    identity.size = static_cast<std::uintmax_t>(info.st_size);
#else
    struct stat info {};
    if (fstat(fileno(file_.get()), &info) != 0) {
        failWrite(false);
    }
    identity.known = true;
    identity.device = static_cast<std::uintmax_t>(info.st_dev);
    identity.inode = static_cast<std::uintmax_t>(info.st_ino);
    identity.size = static_cast<std::uintmax_t>(info.st_size);
#endif
    return identity;
}

LockedUpsFile::Identity LockedUpsFile::identityOfPath(const fs::path& path) {
    Identity identity;
#if !defined(_WIN32)
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        identity.known = true;
        identity.device = static_cast<std::uintmax_t>(info.st_dev);
        identity.inode = static_cast<std::uintmax_t>(info.st_ino);
        identity.size = static_cast<std::uintmax_t>(info.st_size);
    }
#else
    (void)path;
#endif
    return identity;
}

bool LockedUpsFile::sameFile(const Identity& a, const Identity& b) {
#if defined(_WIN32)
    (void)a;
    (void)b;
    return true; // no inode numbers: a file open there cannot be renamed over anyway
#else
    return a.known && b.known && a.device == b.device && a.inode == b.inode;
#endif
}

} // namespace relinkor
