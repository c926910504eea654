#pragma once
// The one way the program writes into a UPS file: lock it, check it, read it
// whole, plan the bytes on what it holds now, save a backup of it, write the
// bytes in place and check the file against its path (core/edit/LockedUpsFile).
// Edits, undo, redo and restore all go through here, so each gets the same
// lock, the same checks and the same backup.

#include "core/edit/BytePatch.h"
#include "core/files/Digest.h"
#include "core/format/UpsError.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace relinkor {

class BackupStore;

/// How long a change waits for another program's change of the same file.
inline constexpr std::chrono::milliseconds kEditLockWait = std::chrono::seconds(5);

/// How a change of a file runs.
struct EditOptions {
    std::chrono::milliseconds lockWait = kEditLockWait;
    /// Where the file is saved, whole and as the change finds it, before the
    /// first write, and where the change is recorded (its name, and the
    /// digests of the file before and after it); neither when null.
    const BackupStore* backups = nullptr;
    /// False: the change is recorded in `backups` without a copy of the file
    /// (a change the user chose to make without a backup).
    bool copy = true;
    /// The change's name as recorded ("Styles relink"). Read once the plan
    /// has been made, so a planner may still set it.
    std::string changeName;
    /// Run under the lock once the file has been checked (and backed up),
    /// before the first write, with the checked bytes the change is planned
    /// on. What it throws ends the change with nothing written.
    std::function<void(const std::vector<std::uint8_t>& checked)> beforeWriting;
    /// Called once when another program holds the file at the change's
    /// first attempt, before the change waits for it (a window shows that
    /// it waits).
    std::function<void()> whileWaiting;
};

/// Plans the bytes to write into a file that holds `file` (the whole file,
/// at least a complete UPS file). May throw UpsError to write nothing.
using ChangePlanner = std::function<std::vector<BytePatch>(const std::vector<std::uint8_t>& file)>;

/// What a change did to a file.
struct ChangeResult {
    std::vector<ByteChange> changes;             // the bytes whose value changed, in write order
    std::optional<std::filesystem::path> backup; // the copy of the file as it was, if one was made
    Digest before;                               // the whole file as the change found it
    Digest after;                                // and as it left it
};

/// Locks `path` (waiting at most options.lockWait), checks it and reads it
/// whole under the lock, asks `plan` for the bytes to write, saves the file
/// as read into options.backups (when set), written and synced, and records
/// the change there with the digests before and after it, then writes
/// the bytes in place, flushes them, checks that the path still names the
/// written file with its length, and closes it. Nothing is written when a
/// check, the plan or the backup fails. A write that fails part-way throws
/// UpsError (PartlyWritten) whose args().copy names the copy. Throws
/// UpsError: NoBackup when the
/// copy cannot be saved, and the kinds of LockedUpsFile (Busy, Io,
/// PartlyWritten, ChangedDuringEdit, NotUpsFile, Incomplete, NotAFile).
ChangeResult changeInPlace(const std::filesystem::path& path, const ChangePlanner& plan,
                           const EditOptions& options = {});

} // namespace relinkor
