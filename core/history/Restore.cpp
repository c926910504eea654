#include "core/history/Restore.h"

#include "core/backups/BackupStoreError.h"
#include "core/backups/BackupStore.h"
#include "core/files/FileAccess.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"

namespace relinkor {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readRestorableBackup(const fs::path& backup) {
    const auto bytes = asUpsError([&] { return files::readFileBytes(backup); });
    const std::string name = backup.string();
    if (!hasUpsSignature(bytes.data(), bytes.size())) {
        throw UpsError(ErrorId::BackupNotUpsFile, {{}, {}, {}, {name}}, Written::Nothing);
    }
    if (bytes.size() < layout::kMinimumFileSize) {
        throw UpsError(
            ErrorId::BackupIncomplete,
            {{}, {}, {}, {name, std::to_string(bytes.size()), std::to_string(layout::kMinimumFileSize)}},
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
        throw UpsError(ErrorId::RestoreWouldResize,
                       {displayName(path),
                        {},
                        {},
                        {std::to_string(file.size()), backup.string(),
                         std::to_string(restored.size())}},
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
            std::vector<BackupEntry> backups;
            try {
                backups = store.list(path);
            } catch (const Error& error) {
                throw UpsError(error);
            }
            if (backups.empty()) {
                throw UpsError(ErrorId::NoBackups,
                               {displayName(path), {}, {}, {store.root().u8string()}},
                               Written::Nothing);
            }
            result.backup = backups.front().path;
            return restoringPatches(path, result.backup, readRestorableBackup(result.backup), file);
        },
        options);
    return result;
}

} // namespace relinkor
