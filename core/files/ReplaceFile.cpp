#include "core/files/ReplaceFile.h"

#include "core/files/FileAccess.h"

#include <cerrno>
#include <utility>

namespace relinkor {

namespace fs = std::filesystem;
using Step = ReplaceError::Step;

namespace {

constexpr const char* kTemporaryPrefix = ".relinkor-";

/// A new, hidden file with a name of its own beside the target (mkstemp),
/// removed unless it was renamed over its target.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder) {
        std::error_code error;
        file_ = files::fileSystem().createTemporary(folder, kTemporaryPrefix, path_, error);
        if (!file_) {
            throw ReplaceError(Step::CreateTemporary, error.message());
        }
    }
    ~TemporaryFile() {
        if (!path_.empty()) {
            files::fileSystem().remove(path_);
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
    /// Gives the new file the permission bits of the file at `target`, when
    /// there is one; a new file keeps those it was created with.
    void keepPermissionsOf(const fs::path& target) const {
        files::FileInfo replaced;
        if (files::fileSystem().info(target, replaced) ||
            replaced.type != files::EntryType::Regular) {
            return; // nothing to replace, or the rename reports what stands there
        }
        if (const auto error = files::fileSystem().setPermissions(path_, replaced.permissions)) {
            throw ReplaceError(Step::Rename,
                               "cannot give the new file the permissions of the old: " +
                                   error.message());
        }
    }

    fs::path path_; // empty once renamed or removed
    std::unique_ptr<files::File> file_;
};

void replaceThrough(const fs::path& target, const std::function<void(TemporaryFile&)>& write) {
    TemporaryFile temporary(files::folderOf(target));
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

void replaceFileBytes(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    replaceFileWriting(target, [&](files::File& temporary) {
        if (const auto error = temporary.writeAt(0, bytes.data(), bytes.size())) {
            throw ReplaceError(Step::Write, error.message());
        }
    });
}

} // namespace relinkor
