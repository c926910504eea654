#pragma once
// Drive folders: folders on this computer that hold what one of the link
// targets holds (a mounted ZIP disk, a floppy, a copy of a SCSI disk). A
// folder stands for the root of its disk. They are kept in one plain text
// file, $XDG_CONFIG_HOME/relinkor/drives, one TARGET=DIR a line, which the
// Drive Check window and `relinkor-cli library add --drive` and `remove`
// change (changeDriveFolders: read again and replaced whole under the lock
// on `drives.lock` beside it, core/files/ListLock.h) and every command reads.

#include "core/format/LinkCode.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor {

struct DriveFolder {
    LinkCode target = link::kFloppy;
    std::filesystem::path folder;

    bool operator==(const DriveFolder& other) const {
        return target == other.target && folder == other.folder;
    }
};

/// The drive folders in the order they were given; a target may have several.
using DriveFolders = std::vector<DriveFolder>;

/// The most the kept list of drive folders may hold, and the most a line of
/// it may: a list of folders is some hundred bytes, and a longer one is
/// refused before it is read.
inline constexpr std::size_t kLargestDriveList = 1024 * 1024;
inline constexpr std::size_t kLongestDriveListLine = 4 * 1024;

/// Whether `a` and `b` name one folder of one target as written: the same
/// folder however its separators are spelled ("/mnt/fd", "/mnt//fd/",
/// "/mnt/./fd"). A step up ("..") may pass through a link, so it is kept.
bool sameDriveFolder(const DriveFolder& a, const DriveFolder& b);

/// The folders of `target`, in order.
std::vector<std::filesystem::path> foldersOf(const DriveFolders& folders, LinkCode target);

/// Adds `folder` for `target` unless it is there already (sameDriveFolder);
/// true when added.
bool addDriveFolder(DriveFolders& folders, LinkCode target, const std::filesystem::path& folder);

/// Removes `folder` of `target`, however spelled (sameDriveFolder); true
/// when it was there.
bool removeDriveFolder(DriveFolders& folders, LinkCode target, const std::filesystem::path& folder);

/// Reads "TARGET=DIR": the target as relink's --to takes it, in any letter
/// case, then '=' and a folder that is not empty. Throws DriveError.
DriveFolder parseDriveFolder(std::string_view text);

/// The line that parseDriveFolder reads back: "Floppy=/mnt/floppy".
std::string driveFolderLine(const DriveFolder& folder);

/// Where the drive folders are kept: $XDG_CONFIG_HOME/relinkor/drives, or
/// ~/.config/relinkor/drives when XDG_CONFIG_HOME is unset or not absolute;
/// nothing when neither it nor HOME names a folder.
std::optional<std::filesystem::path> driveFoldersFileOf(const char* xdgConfigHome,
                                                        const char* home);

/// driveFoldersFileOf for this process's environment. Throws DriveError
/// when there is none.
std::filesystem::path driveFoldersFile();

/// `path` as a message shows it: "~/.config/relinkor/drives" when it lies
/// under HOME, else the whole path.
std::string homeRelativeText(const std::filesystem::path& path);

/// The drive folders kept in `file`; none when it does not exist. Blank
/// lines and lines beginning with '#' are skipped, and a folder named again
/// (sameDriveFolder) is listed once. Throws DriveError naming the file: one
/// that is a folder or no regular file, or holds more than kLargestDriveList
/// bytes (refused before it is read), and naming the line for a line it
/// cannot read or one of more than kLongestDriveListLine bytes. The line's
/// text in a message has its control characters replaced.
DriveFolders readDriveFolders(const std::filesystem::path& file);

/// How long a change of the list waits for another program's change of it.
inline constexpr std::chrono::milliseconds kDriveListLockWait{5000};

/// The one way the program changes the kept list: takes the lock beside
/// `file` (waiting up to `wait`), reads the list as it is now, runs `change`
/// on it and saves it whole when `change` returns true. Returns the list as
/// it then is. Throws DriveError: CannotSaveDriveList when the lock cannot be
/// taken, and the errors of readDriveFolders and saveDriveFolders.
DriveFolders changeDriveFolders(const std::filesystem::path& file,
                                const std::function<bool(DriveFolders&)>& change,
                                std::chrono::milliseconds wait = kDriveListLockWait);

/// Saves `folders` into `file` whole (replacing it, or creating it and its
/// folder). Throws DriveError.
void saveDriveFolders(const std::filesystem::path& file, const DriveFolders& folders);

} // namespace relinkor
