#pragma once
// Copies of UPS files, kept in the user's data folder before the program
// changes them: $XDG_DATA_HOME/relinkor/backups (~/.local/share/relinkor/backups
// by default), never beside the file itself. Each file's copies share a
// folder named after its absolute path (a hash and the file's own name, made
// safe), whose index.txt records that path; each copy is named by the moment
// it was made. The newest kKeptPerFile copies of a file are kept.

#include "core/backups/BackupStamp.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// One saved copy of a file.
struct BackupEntry {
    std::filesystem::path path;
    BackupTime time;
};

/// What a save left in the store.
struct SavedBackup {
    std::filesystem::path path; // the copy that holds the bytes
    bool isNew = true;          // false: the newest copy already held them
};

class BackupStore {
public:
    static constexpr std::size_t kKeptPerFile = 50;

    /// A store whose folder is `root` (created when the first copy is saved).
    explicit BackupStore(std::filesystem::path root) : root_(std::move(root)) {}

    /// The store of the user who runs the program. Throws BackupStoreError
    /// (NoBackupFolder) when neither XDG_DATA_HOME nor HOME names a folder.
    static BackupStore forUser();

    /// The folder of the user's store: `xdgDataHome` when it is an absolute
    /// path, else `home`/.local/share, followed by relinkor/backups; nothing
    /// when neither gives one. Either argument may be null.
    static std::optional<std::filesystem::path> userRoot(const char* xdgDataHome, const char* home);

    const std::filesystem::path& root() const { return root_; }

    /// Saves `bytes` as the newest copy of `file`, written and flushed to the
    /// device before it returns, unless the newest copy holds the same bytes;
    /// then drops the oldest copies beyond kKeptPerFile. Throws BackupStoreError
    /// (CannotSaveBackup) when the copy cannot be saved.
    SavedBackup save(const std::filesystem::path& file,
                     const std::vector<std::uint8_t>& bytes) const;

    /// The copies of `file`, newest first; none when it has no folder yet.
    /// `file` may be missing (removed since). Throws FileError for an empty
    /// name, a folder or a special file, and BackupStoreError (CannotReadBackups)
    /// when the store cannot be read.
    std::vector<BackupEntry> list(const std::filesystem::path& file) const;

    /// The folder that holds (or will hold) the copies of `file`.
    std::filesystem::path folderFor(const std::filesystem::path& file) const;

private:
    std::filesystem::path makeFolderFor(const std::filesystem::path& file) const;
    std::filesystem::path root_;
};

/// The path by which a file's copies are grouped: absolute, with symbolic
/// links resolved as far as they exist.
std::filesystem::path backupKeyOf(const std::filesystem::path& file);

/// The name of the folder of a file's copies for `key` (see backupKeyOf):
/// 16 hexadecimal digits of a hash of the whole path, a dash, and the
/// file's name with every character other than letters, digits, '.', '-'
/// and '_' replaced by '_', cut to 40 characters.
std::string backupFolderName(const std::filesystem::path& key);


} // namespace relinkor
