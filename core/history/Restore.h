#pragma once
// Writing a backup back into its file, in place, like any other change; and
// rescuing a file that is damaged or missing from its backups.
//
// A restore writes only the file's own states without asking: a copy whose
// digest the file reaches backwards through the changes the store recorded
// (core/backups/BackupIndex.h). Any other copy (another disk of the same
// name, or a file changed elsewhere) is written only when the caller says
// so (RestoreCheck::force), after the user was told.

#include "core/backups/BackupStore.h"
#include "core/edit/EditWords.h"
#include "core/edit/InPlaceChange.h"

#include <filesystem>
#include <optional>
#include <string>

namespace relinkor {

/// The name of a restore in Undo and Redo ("Undo Restore from backup").
inline constexpr const char* kRestoreChangeName = editWordOf(EditWord::RestoreName);

/// Which copies a restore writes without asking.
struct RestoreCheck {
    /// The store whose index tells the file's own states; options.backups
    /// when null. Without either, every copy is written.
    const BackupStore* store = nullptr;
    /// Write also a copy that is not one of the file's own.
    bool force = false;
};

/// "gig.ups now holds other memories than this backup was taken from
/// (another disk of the same name, or a change made elsewhere); restoring
/// replaces all of them": what the user is told before such a restore.
std::string otherMemoriesText(const std::filesystem::path& path);

/// Reads `backup` and checks that it is a complete UPS file; then, as a
/// change of `path` (its checks, options.backups saving the present file first),
/// writes every byte of the file that differs from the backup. Throws
/// UpsError: NotUpsFile or Incomplete for such a backup, NotRestorable when
/// its length is not the file's (the file never changes its length),
/// OtherMemories (nothing written) when it is not one of the file's own
/// states and check.force is false, and the kinds of changeInPlace.
ChangeResult restoreBackup(const std::filesystem::path& path, const std::filesystem::path& backup,
                           const EditOptions& options = {}, const RestoreCheck& check = {});

/// What a restore of the newest backup did, and which backup it wrote back.
struct NewestRestore {
    ChangeResult change;
    std::filesystem::path backup;
};

/// restoreBackup of the newest of the file's own copies in `store` (with
/// check.force and none of its own: the newest copy), chosen under the
/// change's lock, so that a backup another program's change saved meanwhile
/// counts. Throws UpsError: NotRestorable when `path` has no backup there,
/// OtherMemories when it has none of its own, and the kinds of restoreBackup.
NewestRestore restoreNewestBackup(const std::filesystem::path& path, const BackupStore& store,
                                  const EditOptions& options = {}, bool force = false);

/// Reads a backup and checks that it is a complete UPS file. Throws UpsError.
std::vector<std::uint8_t> readRestorableBackup(const std::filesystem::path& backup);

// --- Rescue of a damaged or missing file ------------------------------------

/// What stands at a UPS file's path.
enum class FileCondition {
    Whole,   // a complete UPS file
    Damaged, // a regular file that is no complete UPS file: cut short, empty, another signature
    Missing, // nothing
    Other    // a folder, a special file, or a path that cannot be looked at
};
FileCondition conditionOf(const std::filesystem::path& path);

/// What a rescue did.
struct Rescue {
    std::filesystem::path backup;                 // the copy written back
    std::optional<std::filesystem::path> damaged; // where the damaged bytes were saved
};

/// Brings back a damaged or missing file (conditionOf is Damaged or
/// Missing) from `from`, or else from the newest of its copies in `store`
/// that is a whole UPS file. The damaged bytes are saved in the store first,
/// marked as damaged; the file is then written whole by the replace-whole
/// save (it takes the copy's length). Throws UpsError, writing nothing:
/// NotRestorable when the file's folder is missing, or empty while the file
/// is missing (a disk that is not inserted; `force` writes there all the
/// same), when no whole copy exists, or when the copies belong to more than
/// one file (two disks of one name: the message lists them, and `from`
/// chooses); NotAFile when the file is whole or no file at all.
Rescue rescueFromBackup(const std::filesystem::path& path, const BackupStore& store,
                        const std::optional<std::filesystem::path>& from, bool force = false);

} // namespace relinkor
