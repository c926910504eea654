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

/// What a save asks of its new file besides its content.
struct SaveOptions {
    std::optional<CopyPermissions> copy;
    FolderFlush flush = FolderFlush::AfterRename;
};

/// A new, hidden file with a name of its own beside the target (mkstemp),
/// locked while it lives, through the one open that writes it, and removed
/// unless it was renamed over its target.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder, const SaveOptions& options) : options_(options) {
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
    /// file, to the device.
    void sync() {
        if (const auto error = file_->sync()) {
            throw ReplaceError(Step::Flush, error.message());
        }
    }

    /// Renames the file over `target`, with the permission bits of the file
    /// it replaces, closes it, which ends its lock, and unless the caller
    /// flushes the folder, flushes the folder's entries to the device, so
    /// that the new name outlasts a crash.
    void renameTo(const fs::path& target) {
        keepPermissionsOf(target);
        if (const auto error = files::fileSystem().rename(path_, target)) {
            throw ReplaceError(Step::Rename, error.message());
        }
        path_.clear();
        if (const auto error = file_->close()) {
            throw ReplaceError(Step::Flush,
                               "the file is in place, but its close reported: " + error.message());
        }
        if (options_.flush == FolderFlush::ByCaller) {
            return;
        }
        if (const auto error = flushSavedNames(files::folderOf(target))) {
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
    /// Locks the new file through its open, which stays open until the
    /// rename, whatever other opens the writer makes and closes. False when
    /// another holds it or the name no longer names it: a collect took it for
    /// abandoned. A file system without locks, or one that refuses them,
    /// leaves it unlocked, and an unlocked file is never taken for abandoned.
    bool holdLock() {
        std::error_code error;
        return files::lockWithoutWaiting(*file_, error) != files::LockOutcome::Busy &&
               stillNamed(*file_, path_);
    }

    /// Gives the new file the permission bits of the file at `target`, when
    /// there is one, and for a copy none that its source lacks; a new file
    /// that is no copy keeps those it was created with.
    void keepPermissionsOf(const fs::path& target) const {
        files::FileInfo replaced;
        if (files::fileSystem().info(target, replaced)) {
            return; // the rename reports what stands there
        }
        const auto& copy = options_.copy;
        unsigned permissions = 0;
        if (replaced.type == files::EntryType::Regular) {
            permissions = replaced.permissions & (copy ? copy->source : 07777u);
        } else if (replaced.type == files::EntryType::Missing && copy) {
            permissions = copy->source & 0777u & ~files::fileSystem().creationMask();
        } else {
            return; // a new file, or something the rename will not replace
        }
        if (const auto error = files::fileSystem().setPermissions(path_, permissions)) {
            throw ReplaceError(Step::Rename,
                               "cannot give the new file the permissions of the old: " +
                                   error.message());
        }
    }

    SaveOptions options_;
    fs::path path_;                     // empty once renamed or removed
    std::unique_ptr<files::File> file_; // holds the lock until the rename
};

void replaceThrough(const fs::path& target, const std::function<void(TemporaryFile&)>& write,
                    const SaveOptions& options = {}) {
    TemporaryFile temporary(files::folderOf(target), options);
    try {
        write(temporary);
        temporary.sync();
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
                        const std::function<void(files::File& temporary)>& write,
                        FolderFlush flush) {
    replaceThrough(
        target, [&](TemporaryFile& temporary) { write(temporary.file()); },
        SaveOptions{CopyPermissions{sourcePermissions}, flush});
}

std::error_code flushSavedNames(const fs::path& folder) {
    const auto error = files::fileSystem().syncFolder(folder);
    // EINVAL: a file system that cannot flush a folder; nothing to wait for
    return error == std::errc::invalid_argument ? std::error_code() : error;
}

void replaceFileBytes(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    replaceFileWriting(target, [&](files::File& temporary) {
        if (const auto error = temporary.writeAt(0, bytes.data(), bytes.size())) {
            throw ReplaceError(Step::Write, error.message());
        }
    });
}

} // namespace relinkor
