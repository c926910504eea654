#pragma once
// Writing a backup back into its file, in place, like any other change.

#include "core/edit/InPlaceChange.h"

#include <filesystem>

namespace relinkor {

/// The name of a restore in Undo and Redo ("Undo Restore from backup").
inline constexpr const char* kRestoreChangeName = "Restore from backup";

/// Reads `backup` and checks that it is a complete UPS file; then, as a
/// change of `path` (its checks, options.backups saving the present file first),
/// writes every byte of the file that differs from the backup. Throws
/// UpsError: NotUpsFile or Incomplete for such a backup, NotRestorable when
/// its length is not the file's (the file never changes its length), and
/// the kinds of changeInPlace.
ChangeResult restoreBackup(const std::filesystem::path& path, const std::filesystem::path& backup,
                           const EditOptions& options = {});

/// What a restore of the newest backup did, and which backup it wrote back.
struct NewestRestore {
    ChangeResult change;
    std::filesystem::path backup;
};

class BackupStore;

/// restoreBackup of the newest backup of `path` in `store`, chosen under the
/// change's lock, so that a backup another program's change saved meanwhile
/// counts. Throws UpsError: NotRestorable when `path` has no backup there,
/// and the kinds of restoreBackup.
NewestRestore restoreNewestBackup(const std::filesystem::path& path, const BackupStore& store,
                                  const EditOptions& options = {});

/// Reads a backup and checks that it is a complete UPS file. Throws UpsError.
std::vector<std::uint8_t> readRestorableBackup(const std::filesystem::path& backup);

} // namespace relinkor
