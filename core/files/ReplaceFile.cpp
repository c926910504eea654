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

/// When a save flushes its folder's entries to the device, so that the new
/// name outlasts a crash.
enum class FolderFlush {
    AfterRename, // at once, by the save itself
    ByCaller     // once for many saves, by the caller (flushSavedNames)
};

/// What a save asks of its new file besides its content.
struct SaveOptions {
    std::optional<CopyPermissions> copy;
    FolderFlush flush = FolderFlush::AfterRename;
};

/// The permission bits a save's new file is made with, less `mask`: a
/// copy's those of its source's read, write and execute bits, any other
/// file's those of a new file of the user's.
unsigned newFilePermissions(const SaveOptions& options, unsigned mask) {
    return (options.copy ? options.copy->source & 0777u : 0666u) & ~mask;
}

/// A new, hidden file with a name of its own beside the target (mkstemp),
/// locked while it lives, through the one open that writes it, and removed
/// unless it was renamed over its target.
class TemporaryFile {
public:
    /// `mask`: the file-creation mask its permission bits are made without.
    TemporaryFile(const fs::path& folder, const SaveOptions& options, unsigned mask)
        : options_(options) {
        const unsigned permissions = newFilePermissions(options, mask);
        for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
            std::error_code error;
            file_ = files::fileSystem().createTemporary(
                folder, std::string(kReplaceTemporaryPrefix), permissions, path_, error);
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
    /// keeps those it was made with.
    void keepPermissionsOf(const fs::path& target) const {
        files::FileInfo replaced;
        if (files::fileSystem().info(target, replaced) ||
            replaced.type != files::EntryType::Regular) {
            return; // nothing to replace, or the rename reports what stands there
        }
        const auto& copy = options_.copy;
        const unsigned permissions = replaced.permissions & (copy ? copy->source : 07777u);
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

/// Removes the new file of a save that failed with `error`, noting in it
/// when the file could not be removed.
void removeFailed(TemporaryFile& temporary, ReplaceError& error) {
    const fs::path unfinished = temporary.path();
    const std::string why = temporary.remove();
    if (!why.empty()) {
        error.setLeftBehind("\"" + unfinished.u8string() + "\" could not be removed: " + why);
    }
}

void replaceThrough(const fs::path& target, const std::function<void(TemporaryFile&)>& write,
                    const SaveOptions& options = {}) {
    TemporaryFile temporary(files::folderOf(target), options, files::fileSystem().creationMask());
    try {
        write(temporary);
        temporary.sync();
        temporary.renameTo(target);
    } catch (ReplaceError& error) {
        removeFailed(temporary, error);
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
        SaveOptions{CopyPermissions{sourcePermissions}, FolderFlush::AfterRename});
}

/// A copy of a batch, written and waiting for its rename.
struct CopyBatch::Waiting {
    fs::path target;
    std::function<void()> beforeRename;
    TemporaryFile temporary;
};

CopyBatch::CopyBatch() : mask_(files::fileSystem().creationMask()) {}

CopyBatch::~CopyBatch() = default;

void CopyBatch::add(const fs::path& target, unsigned sourcePermissions,
                    const std::function<void(files::File& temporary)>& write,
                    std::function<void()> beforeRename) {
    auto copy = std::unique_ptr<Waiting>(new Waiting{
        target, std::move(beforeRename),
        TemporaryFile(files::folderOf(target),
                      SaveOptions{CopyPermissions{sourcePermissions}, FolderFlush::ByCaller},
                      mask_)});
    try {
        write(copy->temporary.file());
    } catch (ReplaceError& error) {
        removeFailed(copy->temporary, error);
        throw;
    }
    waiting_.push_back(std::move(copy));
}

std::vector<std::exception_ptr> CopyBatch::place() {
    std::vector<std::exception_ptr> outcomes(waiting_.size());
    const auto stopped = [&](std::size_t at, ReplaceError& error) {
        removeFailed(waiting_[at]->temporary, error);
        outcomes[at] = std::current_exception();
    };
    for (std::size_t at = 0; at < waiting_.size(); ++at) {
        try {
            waiting_[at]->temporary.sync();
        } catch (ReplaceError& error) {
            stopped(at, error);
        }
    }
    for (std::size_t at = 0; at < waiting_.size(); ++at) {
        if (outcomes[at]) {
            continue;
        }
        Waiting& copy = *waiting_[at];
        try {
            copy.beforeRename();
            copy.temporary.renameTo(copy.target);
        } catch (ReplaceError& error) {
            stopped(at, error);
        } catch (...) {
            outcomes[at] = std::current_exception();
        }
    }
    waiting_.clear(); // removes the new files that were not renamed
    return outcomes;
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
