#include "core/edit/InPlaceChange.h"

#include "core/backups/BackupStore.h"
#include "core/backups/BackupStoreError.h"
#include "core/edit/LockedUpsFile.h"
#include "core/files/FileAccess.h"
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

std::vector<std::uint8_t> applied(std::vector<std::uint8_t> bytes,
                                  const std::vector<ByteChange>& changes) {
    for (const auto& change : changes) {
        bytes[change.offset] = change.after;
    }
    return bytes;
}

/// Saves the file as the change finds it and records the change; without
/// a copy, a record that cannot be made does not stop the change.
std::optional<RecordedChange> recordChange(const fs::path& path,
                                           const std::vector<std::uint8_t>& whole,
                                           const Digest& before, const Digest& after,
                                           const EditOptions& options) {
    const ChangeRecord record{options.changeName, after, options.copy, false, before};
    try {
        return options.backups->record(path, whole, record);
    } catch (const BackupStoreError& error) {
        if (!options.copy) {
            return std::nullopt;
        }
        throw UpsError(error.saying(Written::Nothing));
    }
}

/// After a write that failed part-way, records what the file holds now as
/// the outcome of the change, so that a restore knows it for the file's own.
void recordPartState(const fs::path& path, const std::vector<std::uint8_t>& whole,
                     const Digest& before, const EditOptions& options) {
    try {
        EditOptions recordOnly = options;
        recordOnly.copy = false;
        recordOnly.changeName = options.changeName + " (cut short)";
        recordChange(path, whole, before, Digest::of(files::readWholeFile(path)), recordOnly);
    } catch (const Error&) {
        // What the file holds cannot be read: a restore then asks first.
    }
}

/// The failure of a write made in part, naming the copy that brings the file back.
UpsError withCopy(const UpsError& error, const fs::path& copy) {
    ErrorArgs args = error.args();
    args.copy = copy.string();
    return UpsError(error.id(), args, error.written());
}

} // namespace

ChangeResult changeInPlace(const fs::path& path, const ChangePlanner& plan,
                           const EditOptions& options) {
    LockedUpsFile file(path, options.lockWait, options.whileWaiting);
    const auto whole = file.readWhole();
    const auto patches = plan(whole);
    ChangeResult result;
    result.changes = changesOf(whole, patches);
    result.before = Digest::of(whole);
    if (result.changes.empty()) {
        // Every planned byte holds its value already: nothing is written, saved or recorded.
        result.after = result.before;
        return result;
    }
    result.after = Digest::of(applied(whole, result.changes));
    std::optional<RecordedChange> recorded;
    if (options.backups != nullptr) {
        // The copy is the file exactly as this change starts from: read under
        // the lock that the writes below still hold.
        recorded = recordChange(path, whole, result.before, result.after, options);
        if (recorded && recorded->copy) {
            result.backup = recorded->copy->path;
        }
    }
    if (options.beforeWriting) {
        options.beforeWriting(file.bytes());
    }
    try {
        file.write(patches);
        file.finish();
    } catch (const UpsError& error) {
        if (error.written() != Written::Part) {
            throw;
        }
        if (options.backups != nullptr) {
            recordPartState(path, whole, result.before, options);
        }
        if (result.backup) {
            throw withCopy(error, *result.backup);
        }
        throw;
    }
    if (recorded) {
        options.backups->recordDone(*recorded, result.after);
    }
    return result;
}

} // namespace relinkor
