#pragma once
// Saving a file by replacing it whole: the new content is written to a new
// file beside the target and renamed over it only once it is complete and on
// the device, so the target is either replaced whole or left as it was. The
// workbook export and the style copier both save this way.

#include "core/files/FileSystem.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <cstdint>

namespace relinkor {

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

/// replaceFileWriting with `bytes` as the whole of the new file.
void replaceFileBytes(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);

} // namespace relinkor
