/*
 * Puts a backup's contents back into a UPS file as an ordinary in-place change. The backup is read
 * and checked in full before the target is opened, so a bad backup never gets as far as the
 * target. The planner then compares the two byte by byte and asks only for the differences.
 */
#include "core/Restore.h"

#include "core/BackupStore.h"
#include "core/UpsError.h"
#include "core/UpsFile.h"
#include "core/UpsLayout.h"
#include "core/UpsParser.h"

namespace relinkor {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readRestorableBackup(const fs::path& backup) {
    const auto bytes = readWholeFile(backup);
    const std::string name = backup.string();
    // The signature comes before the length, so a foreign file is named as such even when it is
    // also too short.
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

ChangeResult restoreBackup(const fs::path& path, const fs::path& backup,
                           const EditOptions& options) {
    const auto restored = readRestorableBackup(backup);
    // The planner refers to the restored bytes by reference; they outlive it because it is used
    // only during this call.
    return changeInPlace(
        path,
        [&](const std::vector<std::uint8_t>& file) {
            // Patches can replace bytes but not add or remove them, so both files must have the
            // same length. This also keeps the index into the backup within range below.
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
                // Equal bytes are skipped: if the file holds 1 2 3 and the backup 1 9 3, the plan
                // is one patch, offset 1 to 9. Identical files give an empty plan.
                if (file[offset] != restored[offset]) {
                    patches.push_back({offset, restored[offset]});
                }
            }
            return patches;
        },
        options);
}

} // namespace relinkor
