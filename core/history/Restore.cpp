#include "core/history/Restore.h"

#include "core/backups/BackupStore.h"
#include "core/backups/BackupStoreError.h"
#include "core/files/FileAccess.h"
#include "core/files/FileLock.h"
#include "core/files/MountTable.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"

#include <map>
#include <utility>

namespace relinkor {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readRestorableBackup(const fs::path& backup) {
    const auto bytes = asUpsError([&] { return files::readWholeFile(backup); });
    const std::string name = backup.string();
    if (!hasUpsSignature(bytes.data(), bytes.size())) {
        throw UpsError(ErrorId::BackupNotUpsFile, {{}, {}, {}, {name}}, Written::Nothing);
    }
    if (bytes.size() < layout::kMinimumFileSize) {
        throw UpsError(
            ErrorId::BackupIncomplete,
            {{},
             {},
             {},
             {name, std::to_string(bytes.size()), std::to_string(layout::kMinimumFileSize)}},
            Written::Nothing);
    }
    return bytes;
}

namespace {

/// The bytes that make `file` (the whole of `path`) hold `restored`, the
/// bytes of `backup`.
std::vector<BytePatch> restoringPatches(const fs::path& path, const fs::path& backup,
                                        const std::vector<std::uint8_t>& restored,
                                        const std::vector<std::uint8_t>& file) {
    if (file.size() != restored.size()) {
        throw UpsError(
            ErrorId::RestoreWouldResize,
            {displayName(path),
             {},
             {},
             {std::to_string(file.size()), backup.string(), std::to_string(restored.size())}},
            Written::Nothing);
    }
    std::vector<BytePatch> patches;
    for (std::size_t offset = 0; offset < file.size(); ++offset) {
        if (file[offset] != restored[offset]) {
            patches.push_back({offset, restored[offset]});
        }
    }
    return patches;
}

[[noreturn]] void refuseOtherMemories(const fs::path& path) {
    throw UpsError(ErrorId::OtherMemories, {displayName(path), {}, {}}, Written::Nothing);
}

EditOptions namedRestore(const EditOptions& options) {
    EditOptions named = options;
    named.changeName = kRestoreChangeName;
    return named;
}

} // namespace

std::string otherMemoriesText(const fs::path& path) {
    return UpsError(ErrorId::OtherMemories, {displayName(path), {}, {}}).what();
}

ChangeResult restoreBackup(const fs::path& path, const fs::path& backup, const EditOptions& options,
                           const RestoreCheck& check) {
    const auto restored = readRestorableBackup(backup);
    const BackupStore* store = check.store != nullptr ? check.store : options.backups;
    return changeInPlace(
        path,
        [&](const std::vector<std::uint8_t>& file) {
            auto patches = restoringPatches(path, backup, restored, file);
            // A store that cannot be read tells nothing; the backup into it fails next.
            if (store != nullptr && !check.force && store->readable() &&
                store->indexOf(path)
                        .statesOwnedBy(Digest::of(file), true)
                        .count(Digest::of(restored).hex()) == 0) {
                refuseOtherMemories(path);
            }
            return patches;
        },
        namedRestore(options));
}

NewestRestore restoreNewestBackup(const fs::path& path, const BackupStore& store,
                                  const EditOptions& options, bool force) {
    NewestRestore result;
    result.change = changeInPlace(
        path,
        [&](const std::vector<std::uint8_t>& file) {
            // Chosen before this change saves the file as it is now.
            BackupList list;
            try {
                list = store.listFor(path, FileState{Digest::of(file), true});
            } catch (const Error& error) {
                throw UpsError(error.saying(Written::Nothing));
            }
            const std::vector<BackupEntry>& backups = list.entries;
            if (backups.empty()) {
                throw UpsError(ErrorId::NoBackups,
                               {displayName(path), {}, {}, {store.root().u8string()}},
                               Written::Nothing);
            }
            const BackupEntry* chosen = nullptr;
            for (const BackupEntry& entry : backups) {
                // A change cut short is taken back to the copy made before it.
                if (list.interrupted ? entry.path == list.interrupted->copy
                                     : entry.own && !entry.damaged) {
                    chosen = &entry;
                    break;
                }
            }
            if (chosen == nullptr) {
                if (!force) {
                    refuseOtherMemories(path);
                }
                chosen = &backups.front();
            }
            result.backup = chosen->path;
            return restoringPatches(path, result.backup, readRestorableBackup(result.backup), file);
        },
        namedRestore(options));
    return result;
}

// --- Rescue ------------------------------------------------------------------

FileCondition conditionOf(const fs::path& path) {
    files::FileInfo info;
    if (path.empty() || files::fileSystem().info(path, info)) {
        return FileCondition::Other;
    }
    if (info.type == files::EntryType::Missing) {
        return FileCondition::Missing;
    }
    if (info.type != files::EntryType::Regular) {
        return FileCondition::Other;
    }
    try {
        const UpsData data = loadUpsFile(path);
        (void)data;
        return FileCondition::Whole;
    } catch (const UpsError& error) {
        if (error.kind() == UpsError::Kind::NotUpsFile ||
            error.kind() == UpsError::Kind::Incomplete) {
            return FileCondition::Damaged;
        }
        return FileCondition::Other;
    }
}

namespace {

/// Whether an empty folder of a missing file is most likely a disk that is
/// not inserted: its folder was a mount point when the newest copy was
/// saved and is none now, or the copy does not say (saved before the store
/// recorded it). An ordinary folder then is one whose file was deleted.
bool looksLikeDiskOut(const fs::path& folder, const BackupStore& store, const fs::path& path) {
    std::optional<bool> wasMountPoint;
    try {
        const BackupIndex index = store.indexOf(path);
        if (!index.copies.empty()) {
            wasMountPoint = index.copies.back().folderWasMountPoint;
        }
    } catch (const Error&) {
        return true;
    }
    if (!wasMountPoint) {
        return true;
    }
    return *wasMountPoint && files::isMountPoint(folder) != true;
}

/// Refuses a rescue into a folder that is missing, or empty while the file
/// is missing where that is most likely a disk that is not inserted, its
/// mount point left (looksLikeDiskOut).
void requireFolderInPlace(const fs::path& path, const BackupStore& store, FileCondition condition,
                          bool force) {
    const fs::path folder = absoluteFolderOf(path);
    const ErrorArgs args{displayName(path), {}, {}, {folder.u8string()}};
    files::FileInfo info;
    if (files::fileSystem().info(folder, info) || info.type != files::EntryType::Folder) {
        throw UpsError(ErrorId::RescueFolderMissing, args, Written::Nothing);
    }
    std::vector<std::string> names;
    if (condition == FileCondition::Missing && !force && !files::fileSystem().list(folder, names) &&
        names.empty() && looksLikeDiskOut(folder, store, path)) {
        throw UpsError(ErrorId::RescueFolderEmpty, args, Written::Nothing);
    }
}

/// Which file a copy belongs to, as far as the recorded changes link the
/// states: copies in one group are states of one file.
class Lineages {
public:
    explicit Lineages(const BackupIndex& index) {
        for (const auto& change : index.changes) {
            join(change.before.hex(), change.after.hex());
        }
    }
    std::string of(const BackupEntry& entry) {
        return entry.digest ? root(entry.digest->hex()) : entry.path.string();
    }

private:
    std::string root(const std::string& state) {
        std::string top = state;
        for (auto it = parent_.find(top); it != parent_.end() && it->second != top;
             it = parent_.find(top)) {
            top = it->second;
        }
        // every state on the way now leads to the root in one step
        for (std::string at = state; at != top;) {
            auto it = parent_.find(at);
            at = std::exchange(it->second, top);
        }
        return top;
    }
    void join(const std::string& a, const std::string& b) {
        const std::string ra = root(a);
        const std::string rb = root(b);
        parent_[ra] = rb;
        parent_.emplace(rb, rb);
    }
    std::map<std::string, std::string> parent_;
};

std::string listOf(const std::vector<BackupEntry>& copies) {
    std::string text;
    for (const BackupEntry& entry : copies) {
        text += "\n  " + localTimeText(entry.time) + "  " + entry.path.u8string();
    }
    return text;
}

/// The newest whole copy of `path` in `store`, when all whole copies are
/// states of one file.
fs::path chooseRescueCopy(const fs::path& path, const BackupStore& store) {
    std::vector<BackupEntry> whole;
    for (const BackupEntry& entry : store.listFor(path, FileState{}).entries) {
        try {
            if (!entry.damaged) {
                readRestorableBackup(entry.path);
                whole.push_back(entry);
            }
        } catch (const UpsError&) {
            // not a copy to rescue from
        }
    }
    if (whole.empty()) {
        throw UpsError(ErrorId::NoWholeBackup,
                       {displayName(path), {}, {}, {store.root().u8string()}}, Written::Nothing);
    }
    Lineages lineages(store.indexOf(path));
    const std::string first = lineages.of(whole.front());
    for (const BackupEntry& entry : whole) {
        if (lineages.of(entry) != first) {
            throw UpsError(ErrorId::BackupsOfManyFiles,
                           {displayName(path), {}, {}, {listOf(whole)}});
        }
    }
    return whole.front().path;
}

/// Holds a damaged file open and locked while its bytes are saved and it is
/// replaced, so that no edit of another program runs in between.
std::unique_ptr<files::File> lockDamaged(const fs::path& path) {
    std::error_code error;
    // A lock of every kind the system keeps needs the file open for writing;
    // ReadWrite never truncates it.
    std::unique_ptr<files::File> held =
        files::fileSystem().open(path, files::OpenMode::ReadWrite, error);
    if (!held) {
        throw UpsError(ErrorId::CannotOpenForWriting, {displayName(path), {}, error.message()},
                       Written::Nothing);
    }
    switch (files::lockExclusively(*held, kEditLockWait, error)) {
    case files::LockOutcome::Locked:
    case files::LockOutcome::Unsupported:
        break;
    case files::LockOutcome::Busy:
        throw UpsError(ErrorId::Busy, {displayName(path), {}, {}}, Written::Nothing);
    case files::LockOutcome::Interrupted:
        throw UpsError(ErrorId::Interrupted, {displayName(path), {}, {}}, Written::Nothing);
    case files::LockOutcome::Failed:
        throw UpsError(ErrorId::CannotLock, {displayName(path), {}, error.message()},
                       Written::Nothing);
    }
    return held;
}

} // namespace

Rescue rescueFromBackup(const fs::path& path, const BackupStore& store,
                        const std::optional<fs::path>& from, bool force) {
    const FileCondition condition = conditionOf(path);
    if (condition == FileCondition::Whole || condition == FileCondition::Other) {
        asUpsError([&] { files::requireRegularFileOrMissing(path); });
        throw UpsError(ErrorId::NotDamaged, {displayName(path), {}, {}}, Written::Nothing);
    }
    requireFolderInPlace(path, store, condition, force);
    std::unique_ptr<files::File> held;
    std::vector<std::uint8_t> damaged;
    if (condition == FileCondition::Damaged) {
        held = lockDamaged(path);
        damaged = asUpsError([&] { return files::readWhole(*held, displayName(path)); });
    }
    Rescue rescue;
    try {
        rescue.backup = from ? *from : chooseRescueCopy(path, store);
    } catch (const BackupStoreError& error) {
        throw UpsError(error.saying(Written::Nothing));
    }
    const auto restored = readRestorableBackup(rescue.backup);
    try {
        const auto saved =
            store.recordChange(path, damaged,
                               ChangeRecord{kRestoreChangeName, Digest::of(restored),
                                            condition == FileCondition::Damaged, true});
        if (saved) {
            rescue.damaged = saved->path;
        }
    } catch (const BackupStoreError& error) {
        throw UpsError(error.saying(Written::Nothing));
    }
    try {
        replaceFileBytes(path, restored);
    } catch (const ReplaceError& error) {
        throw UpsError(ErrorId::CannotWrite, {displayName(path), {}, error.what()},
                       Written::Nothing);
    }
    store.recordDone(path, Digest::of(restored));
    return rescue;
}

} // namespace relinkor
