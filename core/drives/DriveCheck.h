#pragma once
// The drive check: will every memory find its files on the drive it points
// at? For one loaded file and a set of drive folders it looks up every file
// the file refers to (FileReferences.h) in the folders of the reference's
// drive, and lists the style files of those folders that nothing uses. It
// reads each folder once and never writes anything.

#include "core/drives/DriveFiles.h"
#include "core/drives/DriveFolders.h"
#include "core/drives/FileReferences.h"
#include "core/drives/FolderIndex.h"
#include "core/drives/FolderListings.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace relinkor {

enum class CheckResult {
    Found,            // `found` is the file
    Missing,          // not in any of `lookedIn`
    Ambiguous,        // two or more files match without regard to case: `candidates`
    NotChecked,       // no folder is given for the drive
    FolderUnreadable, // the drive's folders are missing, not folders or not readable: `reason`
    FolderEmpty,      // the drive's folders hold no file at all: is the disk inserted?
    NoSuchDrive,      // the link code is none of the eight targets
    NotAFileName      // the name cannot be a file name
};
inline constexpr std::size_t kCheckResultCount =
    static_cast<std::size_t>(CheckResult::NotAFileName) + 1;

/// True for the results that say a memory will not play from its drive as
/// it stands: all but Found and NotChecked.
bool isProblem(CheckResult result);

struct CheckOptions {
    /// The extensions a song file may have ("MID"); any extension when empty.
    std::vector<std::string> songExtensions = {};
};

/// The files of `index` that `reference` may mean: by its file name for a
/// style, by its name without the extension for a song.
NameMatch matchReference(const FolderIndex& index, const FileReference& reference,
                         const CheckOptions& options);

struct CheckedItem {
    FileReference reference;
    CheckResult result = CheckResult::NotChecked;
    std::string found; // the path of the file found, as UTF-8 text; empty when none
    std::vector<std::filesystem::path> lookedIn;
    std::vector<std::filesystem::path> candidates;
    std::string reason; // why the drive's folders could not be used
};

/// One drive folder as the check read it.
struct CheckedFolder {
    DriveFolder drive;
    FolderRead::State state = FolderRead::State::Read;
    std::string reason;
    /// The names of its files, as the folder lists them.
    std::shared_ptr<const std::vector<std::string>> fileNames;

    std::size_t fileCount() const { return fileNames ? fileNames->size() : 0; }
};

struct UnusedFile {
    LinkCode target = 0;
    std::size_t folder = 0; // its place in DriveCheckReport::folders
    std::size_t name = 0;   // its place in that folder's fileNames
};

struct DriveCheckReport {
    std::vector<CheckedItem> items; // in the order of fileReferences()
    std::vector<CheckedFolder> folders;
    std::vector<UnusedFile> unused; // by folder, each in the order the folder lists them
};

/// The name and the path of an unused file of `report`.
const std::string& unusedFileName(const DriveCheckReport& report, const UnusedFile& file);
std::filesystem::path unusedFilePath(const DriveCheckReport& report, const UnusedFile& file);
/// unusedFilePath() as UTF-8 text, made without a path of its parts.
std::string unusedFilePathText(const DriveCheckReport& report, const UnusedFile& file);

/// The text that begins the path of every file of `folder`: the folder and
/// a "/" (none after one it ends with); the path of its file NAME is this
/// and NAME.
std::string entryPathPrefix(const std::filesystem::path& folder);

/// The drive folders, each read once (a folder given for two targets too)
/// and indexed.
class ReadDriveFolders {
public:
    ReadDriveFolders(const DriveFolders& folders, const DriveFiles& files);
    /// The folders as `listings` holds them, each read there at its first
    /// asking: one listing shared by every check made with it.
    ReadDriveFolders(const DriveFolders& folders, FolderListings& listings);

    struct Folder {
        DriveFolder drive;
        FolderRead::State state = FolderRead::State::Read;
        std::string reason;
        std::shared_ptr<const FolderIndex> index; // shared by a folder given for two drives
        std::string pathPrefix;                   // entryPathPrefix(drive.folder)
        bool firstOfItsDrive = true; // false for the same folder given again for its drive
    };
    const std::vector<Folder>& folders() const { return folders_; }

    /// Looks `reference` up in the folders of its own drive.
    CheckedItem lookUp(const FileReference& reference, const CheckOptions& options) const;
    /// Looks `reference` up in the folders of `target`, whatever its link.
    CheckedItem lookUpOn(const FileReference& reference, LinkCode target,
                         const CheckOptions& options) const;

    /// A name a look-up matched: the place of its folder in folders() and
    /// its place in that folder's fileNames().
    struct MatchedName {
        std::size_t folder;
        std::size_t name;
    };
    /// lookUpOn, also giving the names it matched.
    CheckedItem search(const FileReference& reference, LinkCode target, const CheckOptions& options,
                       std::vector<MatchedName>* matched) const;

private:
    void take(const DriveFolders& folders, FolderListings& listings);

    std::vector<Folder> folders_;
};

/// Checks every reference of `table` against `folders`.
DriveCheckReport checkDrives(const PerformanceTable& table, const DriveFolders& folders,
                             const CheckOptions& options = {},
                             const DriveFiles& files = systemDriveFiles());
/// The same against folders read before, which many checks may share.
DriveCheckReport checkDrives(const PerformanceTable& table, const ReadDriveFolders& folders,
                             const CheckOptions& options = {});

/// The drive as the check names it: the target's caption, or "code 7" for a
/// code that is none of the targets.
std::string driveText(LinkCode code);

/// What the check found of one kind of item that the file uses.
struct KindSummary {
    ItemKind kind;
    std::size_t used = 0;                                         // items of the kind
    std::vector<std::pair<CheckResult, std::size_t>> counts = {}; // by result, in their order
    std::vector<LinkCode> unchecked = {}; // the drives of the NotChecked items, in order
};

/// One summary per kind that the file uses: styles, Disk Link Styles, songs.
std::vector<KindSummary> kindSummaries(const DriveCheckReport& report);

/// The items the check counted for `target`, by result.
struct TargetCounts {
    std::size_t folders = 0;
    std::size_t found = 0;
    std::size_t missing = 0; // every problem: missing, ambiguous, unreadable, empty
};
TargetCounts targetCounts(const DriveCheckReport& report, LinkCode target);

} // namespace relinkor
