#include "core/files/ReplaceFile.h"

#include "core/files/FileAccess.h"
#include "core/files/LockWithoutWaiting.h"

#include <cerrno>
#include <utility>

namespace relinkor {

namespace fs = std::filesystem;
using Step = ReplaceError::Step;

namespace {

// A collect that found the new file unlocked may remove it between its
// making and its lock; a writer then makes another, a few times at most.
constexpr int kCreateAttempts = 8;

/// Whether `path` still names the open `file`.
bool stillNamed(files::File& file, const fs::path& path) {
    files::FileInfo opened;
    files::FileInfo named;
    return !file.info(opened) && !files::fileSystem().linkInfo(path, named) &&
           opened.sameFileAs(named);
}

/// The permission bits a copy of a file of bits `source` gets.
struct CopyPermissions {
    unsigned source = 0;
};

/// A new, hidden file with a name of its own beside the target (mkstemp),
/// locked while it lives and removed unless it was renamed over its target.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder, std::optional<CopyPermissions> copy)
        : copy_(copy) {
        for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
            std::error_code error;
            file_ = files::fileSystem().createTemporary(
                folder, std::string(kReplaceTemporaryPrefix), path_, error);
            if (!file_) {
                throw ReplaceError(Step::CreateTemporary, error.message());
            }
            if (holdLock()) {
                return;
            }
            file_.reset(); // taken for abandoned and being removed: not ours to remove
            path_.clear();
        }
        throw ReplaceError(Step::CreateTemporary,
                           "each new file made in the folder was removed at once");
    }
    ~TemporaryFile() {
        if (!path_.empty()) {
            files::fileSystem().remove(path_); // still locked, so no collect removes it too
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const { return path_; }
    files::File& file() { return *file_; }

    /// Flushes what was written, through this or any other open of the
    /// file, to the device, and closes it.
    void syncAndClose() {
        if (const auto error = file_->sync()) {
            throw ReplaceError(Step::Flush, error.message());
        }
        if (const auto error = file_->close()) {
            throw ReplaceError(Step::Flush, error.message());
        }
    }

    /// Renames the file over `target`, with the permission bits of the file
    /// it replaces, and flushes the folder's entries to the device, so that
    /// the new name outlasts a crash.
    void renameTo(const fs::path& target) {
        keepPermissionsOf(target);
        if (const auto error = files::fileSystem().rename(path_, target)) {
            throw ReplaceError(Step::Rename, error.message());
        }
        path_.clear();
        lock_.reset();
        const auto error = files::fileSystem().syncFolder(files::folderOf(target));
        if (error && error != std::errc::invalid_argument) {
            // EINVAL: a file system that cannot flush a folder; nothing to wait for
            throw ReplaceError(Step::Flush,
                               "the file is in place, but its folder could not be flushed to "
                               "the device: " +
                                   error.message());
        }
    }

    /// Removes the file now, if it is still there; the reason when that
    /// fails, else empty.
    std::string remove() {
        if (path_.empty()) {
            return {};
        }
        if (const auto error = files::fileSystem().remove(path_)) {
            return error.message();
        }
        path_.clear();
        return {};
    }

private:
    /// Locks the new file through an open of its own, which outlasts the
    /// writer's close until the rename. False when another holds it or the
    /// name no longer names it: a collect took it for abandoned. A file
    /// system without locks, or one that refuses them, leaves it unlocked,
    /// and an unlocked file is never taken for abandoned.
    bool holdLock() {
        std::error_code error;
        lock_ = files::fileSystem().open(path_, files::OpenMode::ReadWrite, error);
        if (!lock_) {
            return true; // unlocked, but the writer finds out soon whether it can go on
        }
        if (files::lockWithoutWaiting(*lock_, error) == files::LockOutcome::Busy ||
            !stillNamed(*lock_, path_)) {
            lock_.reset();
            return false;
        }
        return true;
    }

    /// Gives the new file the permission bits of the file at `target`, when
    /// there is one, and for a copy none that its source lacks; a new file
    /// that is no copy keeps those it was created with.
    void keepPermissionsOf(const fs::path& target) const {
        files::FileInfo replaced;
        if (files::fileSystem().info(target, replaced)) {
            return; // the rename reports what stands there
        }
        unsigned permissions = 0;
        if (replaced.type == files::EntryType::Regular) {
            permissions = replaced.permissions & (copy_ ? copy_->source : 07777u);
        } else if (replaced.type == files::EntryType::Missing && copy_) {
            permissions = copy_->source & 0777u & ~files::fileSystem().creationMask();
        } else {
            return; // a new file, or something the rename will not replace
        }
        if (const auto error = files::fileSystem().setPermissions(path_, permissions)) {
            throw ReplaceError(Step::Rename,
                               "cannot give the new file the permissions of the old: " +
                                   error.message());
        }
    }

    std::optional<CopyPermissions> copy_;
    fs::path path_; // empty once renamed or removed
    std::unique_ptr<files::File> file_;
    std::unique_ptr<files::File> lock_; // holds the lock until the rename
};

void replaceThrough(const fs::path& target, const std::function<void(TemporaryFile&)>& write,
                    std::optional<CopyPermissions> copy = std::nullopt) {
    TemporaryFile temporary(files::folderOf(target), copy);
    try {
        write(temporary);
        temporary.syncAndClose();
        temporary.renameTo(target);
    } catch (ReplaceError& error) {
        const fs::path unfinished = temporary.path();
        const std::string why = temporary.remove();
        if (!why.empty()) {
            error.setLeftBehind("\"" + unfinished.u8string() + "\" could not be removed: " + why);
        }
        throw;
    }
    // Anything else the writer threw leaves with the new file removed by
    // TemporaryFile's destructor.
}

} // namespace

void replaceFile(const fs::path& target, const std::function<void(const fs::path&)>& write) {
    replaceThrough(target, [&](TemporaryFile& temporary) { write(temporary.path()); });
}

void replaceFileWriting(const fs::path& target,
                        const std::function<void(files::File& temporary)>& write) {
    replaceThrough(target, [&](TemporaryFile& temporary) { write(temporary.file()); });
}

void replaceFileCopying(const fs::path& target, unsigned sourcePermissions,
                        const std::function<void(files::File& temporary)>& write) {
    replaceThrough(
        target, [&](TemporaryFile& temporary) { write(temporary.file()); },
        CopyPermissions{sourcePermissions});
}

void replaceFileBytes(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    replaceFileWriting(target, [&](files::File& temporary) {
        if (const auto error = temporary.writeAt(0, bytes.data(), bytes.size())) {
            throw ReplaceError(Step::Write, error.message());
        }
    });
}

} // namespace relinkor
