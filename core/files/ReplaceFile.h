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
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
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
/// replaced file keeps its own bits less those the source lacks.
void replaceFileCopying(const std::filesystem::path& target, unsigned sourcePermissions,
                        const std::function<void(files::File& temporary)>& write);

/// Copies saved into one folder together, each with the replace-whole save
/// of replaceFileCopying: add() writes each into a new file beside its
/// target, where it waits, locked, for place(), which flushes every waiting
/// file to the device and then renames each over its target. Flushing the
/// files together lets the device take them in one go, where a flush and a
/// rename in turn make it commit each file alone. The folder's entries are
/// the caller's to flush, with flushSavedNames(), once the last copy is
/// placed; until then a crash may lose a new name, never leave a part of a
/// file under one. A copy the batch did not place is removed, at the latest
/// when the batch ends.
class CopyBatch {
public:
    /// Reads the file-creation mask once, for every copy of the batch.
    CopyBatch();
    ~CopyBatch();
    CopyBatch(const CopyBatch&) = delete;
    CopyBatch& operator=(const CopyBatch&) = delete;

    /// Writes a copy of a file of permission bits `sourcePermissions`
    /// through `write` into a new file beside `target`, to wait for place().
    /// `beforeRename` runs just before its rename and refuses it by throwing.
    /// Throws ReplaceError, or what `write` throws, with the new file removed.
    void add(const std::filesystem::path& target, unsigned sourcePermissions,
             const std::function<void(files::File& temporary)>& write,
             std::function<void()> beforeRename);

    /// How many copies wait for place().
    std::size_t waiting() const { return waiting_.size(); }

    /// Flushes every waiting copy to the device, then renames each over its
    /// target, in the order they were added. One outcome each, in that
    /// order: null when the copy is in place, else what stopped it (a
    /// ReplaceError, or what its beforeRename threw), its new file removed.
    std::vector<std::exception_ptr> place();

private:
    struct Waiting;
    unsigned mask_;
    std::vector<std::unique_ptr<Waiting>> waiting_;
};

/// Flushes the entries of `folder`, into which a CopyBatch renamed its
/// files, to the device; a file system that cannot flush a folder needs
/// nothing. The system's reason when it fails, else none.
std::error_code flushSavedNames(const std::filesystem::path& folder);

/// replaceFileWriting with `bytes` as the whole of the new file.
void replaceFileBytes(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);

} // namespace relinkor
