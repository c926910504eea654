#pragma once
// The one way the program writes into a UPS file: open it, check it, plan
// the bytes on what it holds now, save a backup of it, write the bytes in
// place and flush them to the device. Edits, undo, redo and restore all go
// through here, so each gets the same checks and the same backup.

#include "core/BytePatch.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace relinkor {

class BackupStore;

namespace detail {
class StdioFile;
}

/// Plans the bytes to write into a file that holds `file` (the whole file,
/// at least a complete UPS file). May throw UpsError to write nothing.
using ChangePlanner =
    std::function<std::vector<BytePatch>(const std::vector<std::uint8_t>& file)>;

/// What a change did to a file.
struct ChangeResult {
    std::vector<ByteChange> changes;           // the bytes whose value changed, in write order
    std::optional<std::filesystem::path> backup; // the copy of the file as it was, if one was made
};

/// Opens `path`, reads and checks the whole file, asks `plan` for the bytes
/// to write, saves the file as read into `backups` (when not null), then
/// writes the bytes in place, flushes them to the device and closes the
/// file. Nothing is written when a check, the plan or the backup fails.
/// Throws UpsError: NoBackup when the copy cannot be saved, PartlyWritten
/// when a write failed after others had succeeded.
ChangeResult changeInPlace(const std::filesystem::path& path, const ChangePlanner& plan,
                           const BackupStore* backups);

namespace detail {
/// Reads the whole file from an open handle and checks that it is a complete
/// UPS file; `path` names it in the messages. Throws UpsError.
std::vector<std::uint8_t> readCheckedUpsFile(StdioFile& file, const std::filesystem::path& path);
} // namespace detail

} // namespace relinkor
