#pragma once
// Copies of UPS files, kept in the user's data folder before the program
// changes them: $XDG_DATA_HOME/relinkor/backups (~/.local/share/relinkor/backups
// by default), never beside the file itself. Each file's copies share a
// folder named after its absolute path (a hash and the file's own name, made
// safe), whose index.txt records that path, every copy with its digest and
// every change with the digests before and after it (core/backups/BackupIndex.h);
// each copy is named by the moment it was made. The newest kKeptPerFile
// copies of a file are kept. The store lists only the copies its index
// names, as regular files; whatever else stands in a folder is ignored.
// Changes to the store are made under its lock (a file in its root), which
// also lets the next use clear what a killed run left behind.

#include "core/backups/BackupIndex.h"
#include "core/backups/BackupStamp.h"
#include "core/errors/Error.h"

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
    /// The digest of its bytes; none for a copy saved before digests were recorded.
    std::optional<Digest> digest;
    /// The name of the change made to the file after this copy was saved
    /// ("Styles relink"); "" when the store knows of none.
    std::string followingChange;
    /// One of the file's own states: reachable backwards, change by change,
    /// from what the file holds now (so not another disk's of the same path).
    bool own = false;
    /// It holds exactly what the file holds now.
    bool current = false;
    /// Saved from a file that was no whole UPS file (before a rescue).
    bool damaged = false;
    /// What the index recorded of its links and equalizer, a field that
    /// parseCopySummaryField reads; "" (or a field that does not read): read the copy.
    std::string summary = {};
};

/// A change the file holds half made (a kill between its writes): the copy
/// of the file from before it, and when and what it was.
struct InterruptedChange {
    std::filesystem::path copy;
    BackupTime time;  // the copy's, saved as the change began
    std::string name; // "Styles relink"
};

/// "gig.ups holds a change that was interrupted at 2026-12-31 17:42:21; its
/// copy from before is PATH.": what the user is told of such a change.
Error interruptedChangeNote(const std::filesystem::path& file, const InterruptedChange& change);

/// What a listing found in a file's folder.
struct BackupList {
    std::vector<BackupEntry> entries;           // newest first
    std::vector<std::filesystem::path> ignored; // entries the store did not write
    /// The change the file holds half made, when it does and its copy is there.
    std::optional<InterruptedChange> interrupted;
};

/// What a file holds as a listing marks its copies: its digest (nothing: it
/// cannot be read, or is missing), and whether it is a whole UPS file.
struct FileState {
    std::optional<Digest> digest;
    bool whole = true;
};

/// A change of a file as the store records it.
struct ChangeRecord {
    std::string name;     // the change's name in Undo and Redo ("Styles relink")
    Digest after;         // what the file holds once it is made
    bool withCopy = true; // save the bytes before it as a copy
    bool damaged = false; // those bytes are no whole UPS file
    /// The digest of those bytes, when the caller has it already.
    std::optional<Digest> before = std::nullopt;
};

/// What a save left in the store.
struct SavedBackup {
    std::filesystem::path path; // the copy that holds the bytes
    bool isNew = true;          // false: the newest copy already held them
};

/// What recording a change left in the store.
struct RecordedChange {
    std::optional<SavedBackup> copy; // the copy of the file before it, when one was asked for
    std::filesystem::path folder;    // the folder whose index records it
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

    /// False when the store's folder cannot be read (a file stands in its
    /// way); true also while it does not exist yet.
    bool readable() const;

    /// Saves `bytes` as the newest copy of `file`, written and flushed to the
    /// device before it returns, unless the newest copy holds the same bytes;
    /// then drops the oldest copies beyond kKeptPerFile. Throws BackupStoreError
    /// (CannotSaveBackup) when the copy cannot be saved.
    SavedBackup save(const std::filesystem::path& file,
                     const std::vector<std::uint8_t>& bytes) const;

    /// Records in the index a change of `file` from `before` (its whole
    /// bytes) to `change.after`, first saving `before` as save() does when
    /// change.withCopy; returns the copy then. Throws BackupStoreError (CannotSaveBackup).
    std::optional<SavedBackup> recordChange(const std::filesystem::path& file,
                                            const std::vector<std::uint8_t>& before,
                                            const ChangeRecord& change) const {
        return record(file, before, change).copy;
    }

    /// recordChange, telling also the folder the change went to. The copy's
    /// line and the change's line reach the index in one write, flushed once;
    /// an index grown far beyond the copies kept is then written anew,
    /// compacted, beside the old one and renamed over it.
    RecordedChange record(const std::filesystem::path& file,
                          const std::vector<std::uint8_t>& before,
                          const ChangeRecord& change) const;

    /// recordDone of a change that record() put into `recorded.folder`.
    void recordDone(const RecordedChange& recorded, const Digest& after) const;

    /// Marks the newest change of `file` to `after` as written whole. A mark
    /// that cannot be made is no failure: the change is done.
    void recordDone(const std::filesystem::path& file, const Digest& after) const;

    /// The copies of `file` when it holds `current`, newest first, each
    /// marked own or not (see BackupIndex::interruptedChange, lastChain), the
    /// entries of its folder that the store ignored (a link in place of its
    /// index among them), and the change it holds half made. Throws as list().
    BackupList listFor(const std::filesystem::path& file, const FileState& current) const;

    /// listFor of what `file` holds now.
    BackupList listOfFile(const std::filesystem::path& file) const;

    /// The index of `file`'s folder; an empty one when it has none.
    BackupIndex indexOf(const std::filesystem::path& file) const;

    /// The copies of `file`, newest first, marked against what the file holds
    /// now (listFor); none when it has no folder yet.
    /// `file` may be missing (removed since). Throws FileError for an empty
    /// name, a folder or a special file, and BackupStoreError (CannotReadBackups)
    /// when the store cannot be read.
    std::vector<BackupEntry> list(const std::filesystem::path& file) const;

    /// The folder that holds (or will hold) the copies of `file`.
    std::filesystem::path folderFor(const std::filesystem::path& file) const;

private:
    struct Located; // a file's folder with its index, read once
    Located locate(const std::filesystem::path& file) const;
    Located makeFolderFor(const std::filesystem::path& file) const;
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

/// Whether `bytes` are a whole UPS file: its signature, and at least its least length.
bool isWholeUpsFile(const std::vector<std::uint8_t>& bytes);

/// The folder of `file`, made absolute.
std::filesystem::path absoluteFolderOf(const std::filesystem::path& file);

/// The digest of what `file` holds now; nothing when it cannot be read whole.
std::optional<Digest> digestOfFile(const std::filesystem::path& file);

} // namespace relinkor
