#pragma once
// Making a drive ready: every file the memories would need on a target if
// everything were linked to it (styles and Disk Link Styles, songs when
// asked), found in any drive folder and copied into one folder of the
// target where that folder lacks it. Nothing is ever replaced or moved, and
// the UPS file is not written; the one thing collect removes is an
// unfinished copy that an interrupted save left in that folder
// (core/files/AbandonedCopies.h). A symbolic link of a drive folder is
// followed only where it stays in that folder, and a copy gets no permission
// its source lacks. On a FAT disk, a name FAT cannot hold is refused before
// anything is copied.

#include "core/drives/DiskPlan.h"
#include "core/drives/DriveCheck.h"
#include "core/drives/DriveFiles.h"
#include "core/drives/DriveFolders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace relinkor {

struct CollectRequest {
    LinkCode target = link::kFloppy;
    std::filesystem::path into; // DIR, the folder to copy into
    bool styles = true;         // the styles and the Disk Link Styles
    bool songs = false;
    CheckOptions options = {};
};

enum class CollectStatus {
    ToCopy,             // found in `source`, lacking in DIR
    AlreadyThere,       // DIR holds it (`inTarget`) with the same content
    ConflictInTarget,   // DIR holds a file of that name with other content: kept
    ConflictingSources, // drive folders hold files of that name that differ: neither is copied
    NotFound,           // in none of the drive folders
    NotAFileName,       // the name cannot be a file name
    Unreadable,         // a copy of it could not be read: `unreadable`, `reason`
    LinksOutside,       // found only as symbolic links that lead out of their drive folders
    NotForFat           // DIR is on a FAT disk that cannot hold its name: `fatName`
};

struct CollectFile {
    ItemKind kind = ItemKind::Style;
    std::string name;            // what the memories name: "POP1.STL", or a song's "POP1"
    std::string destinationName; // the name it has (or would have) in DIR
    CollectStatus status = CollectStatus::NotFound;
    std::filesystem::path source;               // ToCopy
    std::filesystem::path inTarget;             // AlreadyThere, ConflictInTarget
    std::vector<std::filesystem::path> sources; // every copy found in the drive folders
    std::uint64_t size = 0;                     // of the copy to be copied or kept
    std::vector<std::string> neededBy;          // "A11", "DLS 12"
    /// The symbolic links of that name that lead out of their drive folder:
    /// never followed, whatever the status.
    std::vector<std::filesystem::path> skippedLinks;
    std::filesystem::path unreadable; // Unreadable: the file that could not be read
    std::string reason;               // Unreadable: the system's reason
    FatNameCheck fatName;             // NotForFat: why FAT cannot hold `destinationName`
};

struct CollectPlan {
    CollectRequest request;
    std::vector<CollectFile> files; // each name once, by name (bytewise)
    /// The unfinished copies an interrupted save left in DIR, which no one
    /// holds: runCollect removes them. DIR's space counts them as free.
    std::vector<std::string> abandonedCopies;
    DiskSpace space;               // DIR's disk
    std::uint64_t bytesNeeded = 0; // the files to copy, each rounded up to whole blocks
    std::size_t entriesNeeded = 0; // their root entries, on a FAT disk's fixed root
    bool fits = true;
    std::vector<PlannedDisk> disks; // every needed file, on disks the size of DIR's
};

/// Looks every needed file up, DIR included, and measures DIR's free space.
/// Reads each folder once; copies nothing. Throws DriveError when DIR
/// cannot be read or measured.
CollectPlan planCollect(const PerformanceTable& table, const DriveFolders& folders,
                        const CollectRequest& request,
                        const DriveFiles& files = systemDriveFiles());

struct CollectOutcome {
    std::vector<std::string> removed;  // the unfinished copies removed from DIR
    std::vector<std::string> copied;   // destination names
    std::vector<std::string> failures; // one message a file that could not be copied
};

/// Removes the plan's unfinished copies that still no one holds, then copies
/// the plan's files of status ToCopy, each with the replace-whole save,
/// refusing a name that appeared in DIR since the plan: written aside
/// together, as many at a time as DIR can hold beside them, all flushed
/// before they take their names, and DIR's new names flushed to the device
/// once, after the last copy; when that fails, the copies are in place but
/// not safe yet, which is one more failure. Throws
/// DriveError (FilesDoNotFit, the folder alone), copying nothing, when they
/// do not fit: a front end that tells why first asks the plan (`fits`) and
/// says so with the space and the plan of disks in its own words.
CollectOutcome runCollect(const CollectPlan& plan, const DriveFiles& files = systemDriveFiles());

/// True when the plan leaves DIR ready: no conflict, nothing missing.
bool collectComplete(const CollectPlan& plan);

/// "Skipped /mnt/zip/POP1.STL: it is a symbolic link that leads out of its
/// drive folder"
std::string skippedLinkLine(const std::filesystem::path& link);

/// "Removed .relinkor-Ab12Cd, an unfinished copy an interrupted save left in
/// /mnt/fd", or with `removed` false "Would remove ...".
std::string abandonedCopyLine(const std::string& name, const std::filesystem::path& into,
                              bool removed);

} // namespace relinkor
