#include "core/files/ReplaceFile.h"

#include "core/files/FileAccess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace relinkor {

namespace fs = std::filesystem;
using Step = ReplaceError::Step;

namespace {

constexpr int kNameAttempts = 100;

std::string randomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string suffix(8, '0');
    for (char& c : suffix) {
        c = digits[generator() % 16];
    }
    return suffix;
}

/// Creates `path` only if no file of that name exists; false with errno set otherwise.
bool createExclusively(const fs::path& path) {
    std::FILE* file = std::fopen(path.string().c_str(), "wbx");
    if (file == nullptr) {
        return false;
    }
    return std::fclose(file) == 0;
}

fs::path folderOf(const fs::path& target) {
    const fs::path parent = target.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

/// A new, hidden file with a name of its own in a folder, removed unless it
/// was renamed over its target.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const fs::path candidate = folder / (".relinkor-" + randomSuffix() + ".tmp");
            errno = 0;
            if (createExclusively(candidate)) {
                path_ = candidate;
                return;
            }
            if (errno != EEXIST) {
                throw ReplaceError(Step::CreateTemporary, std::strerror(errno));
            }
        }
        throw ReplaceError(Step::CreateTemporary,
                           "no free name for a temporary file in " + folder.string());
    }
    ~TemporaryFile() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const { return path_; }

    /// Renames the file over `target`, with the permission bits of the file
    /// it replaces, and flushes the folder's entries to the device, so that
    /// the new name outlasts a crash.
    void renameTo(const fs::path& target) {
        keepPermissionsOf(target);
        std::error_code ec;
        fs::rename(path_, target, ec);
        if (ec) {
            throw ReplaceError(Step::Rename, ec.message());
        }
        path_.clear();
        if (!detail::syncFolder(folderOf(target)) && errno != EINVAL) {
            // EINVAL: a file system that cannot flush a folder; nothing to wait for
            throw ReplaceError(Step::Flush,
                               "the file is in place, but its folder could not be flushed to "
                               "the device: " +
                                   detail::systemReason());
        }
    }

    /// Removes the file now, if it is still there; the reason when that
    /// fails, else empty.
    std::string remove() {
        if (path_.empty()) {
            return {};
        }
        std::error_code ec;
        fs::remove(path_, ec);
        if (ec) {
            return ec.message();
        }
        path_.clear();
        return {};
    }

private:
    /// Gives the new file the permission bits of the file at `target`, when
    /// there is one; a new file keeps those it was created with.
    void keepPermissionsOf(const fs::path& target) const {
#if defined(_WIN32)
        (void)target; // the read-only attribute is all there is, and a rename keeps no file's
#else
        struct stat replaced {};
        if (::stat(target.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode)) {
            return; // nothing to replace, or the rename reports what stands there
        }
        if (::chmod(path_.c_str(), replaced.st_mode & 07777) != 0) {
            throw ReplaceError(Step::Rename,
                               "cannot give the new file the permissions of the old: " +
                                   detail::systemReason());
        }
#endif
    }

    fs::path path_; // empty once renamed or removed
};

void syncFile(const fs::path& file) {
    detail::StdioFile written(file, "r+b");
    if (!written || !detail::syncToDisk(written) || !written.close()) {
        throw ReplaceError(Step::Flush, detail::systemReason());
    }
}

} // namespace

void replaceFile(const fs::path& target, const std::function<void(const fs::path&)>& write) {
    TemporaryFile temporary(folderOf(target));
    try {
        write(temporary.path());
        syncFile(temporary.path());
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

} // namespace relinkor
