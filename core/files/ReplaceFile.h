#pragma once
// Saving a file by replacing it whole: the new content is written to a new
// file beside the target and renamed over it only once it is complete and on
// the device, so the target is either replaced whole or left as it was. The
// workbook export and the style copier both save this way. The new file is
// named ".relinkor-" and six characters of its own, and is locked while its
// writer lives, so that a file of that name no one holds is known to be left
// by a writer that was killed (core/files/AbandonedCopies.h).

#include "core/files/FileSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace relinkor {

/// How the new file of a replace-whole save begins its name; six characters
/// of mkstemp's follow.
inline constexpr std::string_view kReplaceTemporaryPrefix = ".relinkor-";
inline constexpr std::size_t kReplaceTemporaryUniqueLength = 6;

/// Why replaceFile() did not replace its target. what() is the system's or
/// the writer's reason; the caller names the file in its own message.
class ReplaceError : public std::runtime_error {
public:
    enum class Step {
        CreateTemporary, // no new file could be made in the target's folder
        Write,           // the writer failed
        Flush,           // the written file could not be flushed to the device
        Rename           // the complete file could not be renamed over the target
    };

    ReplaceError(Step step, const std::string& reason) : std::runtime_error(reason), step_(step) {}

    Step step() const { return step_; }

    /// The unfinished file's path and why it could not be removed; empty
    /// when it was removed.
    const std::string& leftBehind() const { return leftBehind_; }
    void setLeftBehind(std::string note) { leftBehind_ = std::move(note); }

private:
    Step step_;
    std::string leftBehind_;
};

/// When a replace-whole save flushes its folder's entries to the device, so
/// that the new name outlasts a crash.
enum class FolderFlush {
    AfterRename, // at once, by the save itself
    ByCaller     // left to a caller that saves many files into one folder and
                 // flushes it once, with flushSavedNames(), when all are renamed
};

/// Writes a file through `write`, given the path of a new, empty file in the
/// target's folder (made by mkstemp; `write` fills it and may reopen it),
/// then flushes that file
/// to the device and renames it over `target`, giving it the permission bits
/// of the file it replaces, and flushes the folder so that the new name is on
/// the device too. `write` reports failure by
/// throwing, a ReplaceError of step Write or an error of its own; either is
/// passed on once the new file is removed (a ReplaceError also saying when it
/// could not be). On any failure `target` is left as it was. Throws
/// ReplaceError for the steps of its own.
void replaceFile(const std::filesystem::path& target,
                 const std::function<void(const std::filesystem::path& temporary)>& write);

/// replaceFile for a writer that writes through the new file as it is open,
/// at its offsets; what it writes is flushed once, by replaceFile.
void replaceFileWriting(const std::filesystem::path& target,
                        const std::function<void(files::File& temporary)>& write);

/// replaceFileWriting for a copy of a file of permission bits
/// `sourcePermissions`, which never has more than they allow: a new file gets
/// the source's read, write and execute bits less the file-creation mask, a
/// replaced file keeps its own bits less those the source lacks. The copy
/// itself is on the device before its rename either way; with
/// FolderFlush::ByCaller its new name is only once the caller has flushed the
/// folder.
void replaceFileCopying(const std::filesystem::path& target, unsigned sourcePermissions,
                        const std::function<void(files::File& temporary)>& write,
                        FolderFlush flush = FolderFlush::AfterRename);

/// Flushes the entries of `folder`, into which saves of FolderFlush::ByCaller
/// renamed their files, to the device; a file system that cannot flush a
/// folder needs nothing. The system's reason when it fails, else none.
std::error_code flushSavedNames(const std::filesystem::path& folder);

/// replaceFileWriting with `bytes` as the whole of the new file.
void replaceFileBytes(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);

} // namespace relinkor
