#include "core/history/Restore.h"

#include "core/backups/BackupStore.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"

namespace relinkor {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readRestorableBackup(const fs::path& backup) {
    const auto bytes = readWholeFile(backup);
    const std::string name = backup.string();
    if (!hasUpsSignature(bytes.data(), bytes.size())) {
        throw UpsError(UpsError::Kind::NotUpsFile,
                       name + " is not a Zarnu UPS-file, so it cannot be restored. Nothing was "
                              "written.");
    }
    if (bytes.size() < layout::kMinimumFileSize) {
        throw UpsError(UpsError::Kind::Incomplete,
                       name + " is an incomplete UPS file: it holds " +
                           std::to_string(bytes.size()) + " bytes, a complete one at least " +
                           std::to_string(layout::kMinimumFileSize) +
                           ", so it cannot be restored. Nothing was written.");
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
        throw UpsError(UpsError::Kind::NotRestorable,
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

} // namespace

ChangeResult restoreBackup(const fs::path& path, const fs::path& backup,
                           const EditOptions& options) {
    const auto restored = readRestorableBackup(backup);
    return changeInPlace(
        path,
        [&](const std::vector<std::uint8_t>& file) {
            return restoringPatches(path, backup, restored, file);
        },
        options);
}

NewestRestore restoreNewestBackup(const fs::path& path, const BackupStore& store,
                                  const EditOptions& options) {
    NewestRestore result;
    result.change = changeInPlace(
        path,
        [&](const std::vector<std::uint8_t>& file) {
            // Chosen before this change saves the file as it is now.
            const auto backups = store.list(path);
            if (backups.empty()) {
                throw UpsError(UpsError::Kind::NotRestorable,
                               displayName(path) + " has no backups in " + store.root().u8string() +
                                   ": there is nothing to restore. Nothing was written.");
            }
            result.backup = backups.front().path;
            return restoringPatches(path, result.backup, readRestorableBackup(result.backup), file);
        },
        options);
    return result;
}

} // namespace relinkor
