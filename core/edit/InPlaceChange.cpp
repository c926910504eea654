#include "core/edit/InPlaceChange.h"

#include "core/backups/BackupStoreError.h"
#include "core/backups/BackupStore.h"
#include "core/edit/LockedUpsFile.h"
#include "core/format/UpsError.h"

#include <stdexcept>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

std::vector<ByteChange> changesOf(const std::vector<std::uint8_t>& file,
                                  const std::vector<BytePatch>& patches) {
    std::vector<ByteChange> changes;
    std::vector<std::uint8_t> now = file;
    for (const auto& patch : patches) {
        if (patch.offset >= now.size()) {
            throw std::out_of_range("a change planned a byte past the end of the file");
        }
        if (now[patch.offset] != patch.value) {
            changes.push_back({patch.offset, now[patch.offset], patch.value});
            now[patch.offset] = patch.value;
        }
    }
    return changes;
}

fs::path saveBackup(const BackupStore& backups, const fs::path& path,
                    const std::vector<std::uint8_t>& bytes) {
    try {
        return backups.save(path, bytes).path;
    } catch (const BackupStoreError& error) {
        throw UpsError(error.saying(Written::Nothing));
    }
}

} // namespace

ChangeResult changeInPlace(const fs::path& path, const ChangePlanner& plan,
                           const EditOptions& options) {
    LockedUpsFile file(path, options.lockWait);
    const auto whole = file.readWhole();
    const auto patches = plan(whole);
    ChangeResult result;
    result.changes = changesOf(whole, patches);
    if (options.backups != nullptr) {
        // The copy is the file exactly as this change starts from: read under
        // the lock that the writes below still hold.
        result.backup = saveBackup(*options.backups, path, whole);
    }
    if (options.beforeWriting) {
        options.beforeWriting(file.bytes());
    }
    file.write(patches);
    file.finish();
    return result;
}

} // namespace relinkor
