#include "core/history/Restore.h"

#include "core/files/FileLock.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"

#include <map>
#include <system_error>

namespace relinkor {

namespace fs = std::filesystem;
using Kind = UpsError::Kind;

std::vector<std::uint8_t> readRestorableBackup(const fs::path& backup) {
    const auto bytes = readWholeFile(backup);
    const std::string name = backup.string();
    if (!hasUpsSignature(bytes.data(), bytes.size())) {
        throw UpsError(Kind::NotUpsFile,
                       name + " is not a Zarnu UPS-file, so it cannot be restored. Nothing was "
                              "written.");
    }
    if (bytes.size() < layout::kMinimumFileSize) {
        throw UpsError(Kind::Incomplete,
                       name + " is an incomplete UPS file: it holds " +
                           std::to_string(bytes.size()) + " bytes, a complete one at least " +
                           std::to_string(layout::kMinimumFileSize) +
                           ", so it cannot be restored. Nothing was written.");
    }
    return bytes;
}

std::string otherMemoriesText(const fs::path& path) {
    return displayName(path) +
           " now holds other memories than this backup was taken from (another disk of the "
           "same name, or a change made elsewhere); restoring replaces all of them";
}

namespace {

/// The bytes that make `file` (the whole of `path`) hold `restored`, the
/// bytes of `backup`.
std::vector<BytePatch> restoringPatches(const fs::path& path, const fs::path& backup,
                                        const std::vector<std::uint8_t>& restored,
                                        const std::vector<std::uint8_t>& file) {
    if (file.size() != restored.size()) {
        throw UpsError(Kind::NotRestorable,
                       displayName(path) + " holds " + std::to_string(file.size()) +
                           " bytes and the backup " + backup.string() + " " +
                           std::to_string(restored.size()) +
                           ": restoring it would change the file's length. Nothing "
                           "was written.");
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
    throw UpsError(Kind::OtherMemories, otherMemoriesText(path) + ". Nothing was written.");
}

EditOptions namedRestore(const EditOptions& options) {
    EditOptions named = options;
    named.changeName = kRestoreChangeName;
    return named;
}

} // namespace

ChangeResult restoreBackup(const fs::path& path, const fs::path& backup,
                           const EditOptions& options, const RestoreCheck& check) {
    const auto restored = readRestorableBackup(backup);
    const BackupStore* store = check.store != nullptr ? check.store : options.backups;
    return changeInPlace(
        path,
        [&](const std::vector<std::uint8_t>& file) {
            auto patches = restoringPatches(path, backup, restored, file);
            // A store that cannot be read tells nothing; the backup into it fails next.
            if (store != nullptr && !check.force && store->readable() &&
                store->indexOf(path).ownStates(Digest::of(file)).count(
                    Digest::of(restored).hex()) == 0) {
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
            const auto backups = store.listFor(path, Digest::of(file)).entries;
            if (backups.empty()) {
                throw UpsError(Kind::NotRestorable,
                               displayName(path) + " has no backups in " + store.root().u8string() +
                                   ": there is nothing to restore. Nothing was written.");
            }
            const BackupEntry* chosen = nullptr;
            for (const BackupEntry& entry : backups) {
                if (entry.own && !entry.damaged) {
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
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        return FileCondition::Missing;
    }
    if (ec || status.type() != fs::file_type::regular) {
        return FileCondition::Other;
    }
    try {
        const UpsData data = loadUpsFile(path);
        (void)data;
        return FileCondition::Whole;
    } catch (const UpsError& error) {
        if (error.kind() == Kind::NotUpsFile || error.kind() == Kind::Incomplete) {
            return FileCondition::Damaged;
        }
        return FileCondition::Other;
    }
}

namespace {

fs::path folderOf(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return (ec ? path : absolute).parent_path();
}

/// Refuses a rescue into a folder that is missing, or empty while the file
/// is missing: most often a disk that is not inserted, its mount point left.
void requireFolderInPlace(const fs::path& path, FileCondition condition, bool force) {
    const fs::path folder = folderOf(path);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        throw UpsError(Kind::NotRestorable,
                       "The folder " + folder.u8string() + " of " + displayName(path) +
                           " does not exist: is the disk inserted? Nothing was written.");
    }
    if (condition == FileCondition::Missing && !force && fs::is_empty(folder, ec) && !ec) {
        throw UpsError(Kind::NotRestorable,
                       "The folder " + folder.u8string() + " of " + displayName(path) +
                           " is empty: is the disk inserted and mounted there? Nothing was "
                           "written; --force restores into the empty folder all the same.");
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
        auto it = parent_.find(state);
        if (it == parent_.end() || it->second == state) {
            return state;
        }
        it->second = root(it->second);
        return it->second;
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
    for (const BackupEntry& entry : store.listFor(path, std::nullopt).entries) {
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
        throw UpsError(Kind::NotRestorable, displayName(path) +
                                                " has no backup that is a whole UPS file in " +
                                                store.root().u8string() +
                                                ": there is nothing to restore. Nothing was "
                                                "written.");
    }
    Lineages lineages(store.indexOf(path));
    const std::string first = lineages.of(whole.front());
    for (const BackupEntry& entry : whole) {
        if (lineages.of(entry) != first) {
            throw UpsError(Kind::NotRestorable,
                           "The backups of " + displayName(path) +
                               " belong to more than one file (another disk of the same name?): "
                               "choose one with --from. Nothing was written." +
                               listOf(whole));
        }
    }
    return whole.front().path;
}

void writeWhole(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    replaceFile(path, [&](const fs::path& temporary) {
        detail::StdioFile out(temporary, "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
            !out.close()) {
            throw ReplaceError(ReplaceError::Step::Write, detail::systemReason());
        }
    });
}

} // namespace

Rescue rescueFromBackup(const fs::path& path, const BackupStore& store,
                        const std::optional<fs::path>& from, bool force) {
    const FileCondition condition = conditionOf(path);
    if (condition == FileCondition::Whole || condition == FileCondition::Other) {
        detail::requireRegularFileOrMissing(path);
        throw UpsError(Kind::NotAFile, displayName(path) +
                                           " is a whole UPS file: it is restored in place, not "
                                           "rescued. Nothing was written.");
    }
    requireFolderInPlace(path, condition, force);
    // Held while the damaged bytes are saved and the file replaced, so that
    // no edit of another program runs in between.
    detail::StdioFile held;
    if (condition == FileCondition::Damaged) {
        held = detail::StdioFile(path, "rb");
        if (held && detail::lockExclusively(held.get(), kEditLockWait) ==
                        detail::LockOutcome::Busy) {
            throw UpsError(Kind::Busy, displayName(path) +
                                           " is being changed by another program. Nothing was "
                                           "written.");
        }
    }
    Rescue rescue;
    rescue.backup = from ? *from : chooseRescueCopy(path, store);
    const auto restored = readRestorableBackup(rescue.backup);
    const std::vector<std::uint8_t> damaged =
        condition == FileCondition::Damaged ? readWholeFile(path) : std::vector<std::uint8_t>{};
    try {
        const auto saved = store.recordChange(
            path, damaged,
            ChangeRecord{kRestoreChangeName, Digest::of(restored),
                         condition == FileCondition::Damaged, true});
        if (saved) {
            rescue.damaged = saved->path;
        }
    } catch (const UpsError& error) {
        throw UpsError(Kind::NoBackup, std::string(error.what()) + " Nothing was written.");
    }
    try {
        writeWhole(path, restored);
    } catch (const ReplaceError& error) {
        throw UpsError(Kind::Io, "Cannot write " + displayName(path) + ": " + error.what() +
                                     ". Nothing was written.");
    }
    return rescue;
}

} // namespace relinkor
