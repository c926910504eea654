#pragma once
// What the drive check and collect ask of the file system, behind one
// interface: one read of a folder's names, a file's size and content, the
// free space of a folder's disk, and the copies of files into one folder. The system's
// implementation is systemDriveFiles(); tests give their own.

#include "core/drives/DriveError.h"
#include "core/drives/FatNames.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// One read of a folder.
struct FolderRead {
    enum class State {
        Read,       // `fileNames` holds every file of the folder
        Missing,    // no such folder
        NotAFolder, // the path names a file or something else
        Unreadable  // the system refused to list it
    };
    State state = State::Read;
    std::string reason; // why it could not be read; empty when read
    /// The names (as the file system stores them) of the entries that are
    /// files or symbolic links to files; subfolders and dangling links are
    /// left out.
    std::vector<std::string> fileNames;
};

/// What a folder's disk can take.
struct DiskSpace {
    std::uint64_t blockSize = 1; // each file takes a whole number of these
    std::uint64_t freeBytes = 0;
    std::uint64_t totalBytes = 0; // the size of a disk like this one
    /// On a FAT disk whose root folder has a fixed number of entries (224 on
    /// a 1.44 MB floppy), when the folder is that root: the number of
    /// entries, and how many of them are taken.
    std::optional<std::size_t> rootEntries;
    std::size_t rootEntriesTaken = 0;
    /// The names the disk can hold.
    FatKind fat = FatKind::NotFat;
};

/// One copy for DriveFiles::copyFiles(): the file `name` of `folder`, to
/// become `target`.
struct CopyOrder {
    std::filesystem::path folder;
    std::string name;
    std::filesystem::path target;
};

class DriveFiles {
public:
    virtual ~DriveFiles() = default;

    /// Lists `folder` once. Never throws.
    virtual FolderRead readFolder(const std::filesystem::path& folder) const = 0;
    /// The size of the file at `path` (a link followed). Throws DriveError.
    virtual std::uint64_t fileSize(const std::filesystem::path& path) const = 0;
    /// Whether the two files hold the same bytes. Throws DriveError.
    virtual bool sameContent(const std::filesystem::path& a,
                             const std::filesystem::path& b) const = 0;
    /// The space of the disk `folder` is on. Throws DriveError.
    virtual DiskSpace spaceOf(const std::filesystem::path& folder) const = 0;
    /// Whether the file `name` of `folder`, a symbolic link followed, stays
    /// beneath `folder`. Never throws.
    virtual bool staysInside(const std::filesystem::path& folder,
                             const std::string& name) const = 0;
    /// Copies the file of each order to its target with the replace-whole
    /// save: a target is complete or absent, never half written, has no
    /// permission its source lacks and is never put over a file that took
    /// its name meanwhile. Each copy is written aside, at most `aside` at a
    /// time, and those are all on the device before the first of them takes
    /// its name; their names are once flushCopies() of the targets' folder
    /// returns. A name that leads out of its folder is not copied. One
    /// outcome an order, in turn: none when the copy is in place, else why
    /// not (CannotCopyFile).
    virtual std::vector<std::optional<DriveError>> copyFiles(const std::vector<CopyOrder>& orders,
                                                             std::size_t aside) const = 0;
    /// Flushes the names of the copies made into `folder` to the device,
    /// once after all of them. This default flushes the folder through the
    /// file layer. Throws DriveError (CopiesNotFlushed).
    virtual void flushCopies(const std::filesystem::path& folder) const;
};

/// The file system itself.
const DriveFiles& systemDriveFiles();

/// The root entries a FAT file system of `totalBytes` keeps in its fixed
/// root folder: 112 (720 KB), 224 (1.44 MB), 240 (2.88 MB) on floppies, 512
/// on a larger FAT12/16 disk; nothing for FAT32, whose root grows.
std::optional<std::size_t> fatFixedRootEntries(std::uint64_t totalBytes);

/// The root entries a file of name `name` takes on FAT: one for a short
/// (8.3, upper-case) name, and one more per 13 characters of a long name.
std::size_t fatEntriesOf(const std::string& name);

} // namespace relinkor
