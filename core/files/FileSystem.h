#pragma once
// The file layer's one door to the operating system, in the spirit of
// leveldb's Env: every open, read, write, flush, rename, look-up, lock,
// folder listing, free-space question and change watch of the core goes
// through a FileSystem. The system's own (core/files/PosixPlatform.cpp) is in
// use unless a test puts another in its place (UseFileSystem), such as the
// recording double of tests/support, which sees every call and can make any
// of them fail or do something first.
//
// Calls report failure as a std::error_code (the system's errno); they never
// throw. The callers phrase the messages.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor::files {

/// What a path names.
enum class EntryType { Missing, Regular, Folder, Link, Other };

/// What a look-up (stat, lstat or fstat) tells.
struct FileInfo {
    EntryType type = EntryType::Missing;
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    unsigned permissions = 0;     // the permission bits, 07777
    std::int64_t modifiedNs = 0;  // the last change of the content (mtime), ns since 1970
    std::int64_t changedNs = 0;   // the last change of the content or the entry (ctime), ns
    std::uintmax_t linkCount = 0; // its names (st_nlink): 0 for a folder removed while open

    /// Whether both name one existing file (device and inode alike).
    bool sameFileAs(const FileInfo& other) const {
        return type != EntryType::Missing && other.type != EntryType::Missing &&
               device == other.device && inode == other.inode;
    }
};

/// The free space of a file system, in its blocks (statvfs).
struct SpaceInfo {
    std::uintmax_t blockSize = 0;       // bytes a block
    std::uintmax_t totalBlocks = 0;     // the file system's size
    std::uintmax_t freeBlocks = 0;      // free, the reserved ones included
    std::uintmax_t availableBlocks = 0; // free for this user
    /// The kind of file system (statfs's f_type, such as 0x4d44 for FAT);
    /// 0 where the system does not say.
    std::uintmax_t fileSystemType = 0;
    /// The kind of file system by the name the mount table gives it
    /// ("vfat", "msdos", "exfat", "ext4"); empty where the system does not say.
    std::string fileSystemName;
    std::uintmax_t availableBytes() const { return blockSize * availableBlocks; }
};

/// One entry of a folder, with what the listing itself tells of it: a link
/// is Link, not what it leads to.
struct FolderEntry {
    std::string name;
    EntryType type = EntryType::Other;
};

enum class OpenMode {
    Read,       // an existing file, for reading
    ReadNoLink, // as Read, but a symbolic link in the path's last place is refused (ELOOP)
    ReadWrite,  // an existing file, for reading and writing; never created or truncated
    Create      // for writing, created when missing and emptied when there
};

/// The answer to one attempt at a lock.
enum class LockAttempt {
    Locked,      // held until the file is closed
    Held,        // another holder has it now
    Unsupported, // the file's file system keeps no locks; nothing is held
    Failed       // the system refused it (the error code says why)
};

/// An open file. Reads and writes name their offset (pread, pwrite); the
/// file is closed by close() or, silently, by its destruction.
class File {
public:
    virtual ~File() = default;
    /// Reads up to `count` bytes at `offset` into `into`; `got` is less than
    /// `count` only at the end of the file.
    virtual std::error_code readAt(std::uint64_t offset, std::uint8_t* into, std::size_t count,
                                   std::size_t& got) = 0;
    /// Writes all `count` bytes at `offset`, or fails.
    virtual std::error_code writeAt(std::uint64_t offset, const std::uint8_t* from,
                                    std::size_t count) = 0;
    /// Flushes what was written to the device (fsync).
    virtual std::error_code sync() = 0;
    /// What the open file is now (fstat).
    virtual std::error_code info(FileInfo& out) = 0;
    /// One attempt at an exclusive lock of the whole file, held by this open
    /// of it (not by the process), released by its close.
    virtual LockAttempt tryLock(std::error_code& error) = 0;
    /// One attempt at a shared lock of the whole file, held by this open of
    /// it: other shared holders may have it too, an exclusive one may not.
    /// Released by the close.
    virtual LockAttempt tryLockShared(std::error_code& error) = 0;
    /// Closes the file; what the close reports.
    virtual std::error_code close() = 0;
};

/// An open folder for a walk of a tree (openat, fstatat): each look at one
/// of its entries and each open of one names the entry within this folder,
/// never follows a symbolic link in its place, and so never leaves the tree
/// by a link however the folder above is renamed meanwhile.
class Folder {
public:
    virtual ~Folder() = default;
    /// What the open folder is (fstat): its device tells where a mount begins.
    virtual std::error_code info(FileInfo& out) = 0;
    /// Its entries with their types, "." and ".." left out, in no order.
    virtual std::error_code entries(std::vector<FolderEntry>& out) = 0;
    /// What the entry `name` is itself, a link not followed (fstatat with
    /// AT_SYMLINK_NOFOLLOW); Missing is no error.
    virtual std::error_code entryInfo(const std::string& name, FileInfo& out) = 0;
    /// Opens the folder `name` within it; a link in its place is refused
    /// (ELOOP or ENOTDIR).
    virtual std::unique_ptr<Folder> openFolder(const std::string& name, std::error_code& error) = 0;
    /// Opens the file `name` within it read-only; a link in its place is
    /// refused (ELOOP), and a FIFO or device is opened without waiting for
    /// its other end, so that the caller can look at what it opened (info())
    /// before reading.
    virtual std::unique_ptr<File> openFile(const std::string& name, std::error_code& error) = 0;
};

/// The watch of a WatchEvent that tells of changes the system dropped.
constexpr int kLostChanges = -1;

/// One change a ChangeWatch saw.
struct WatchEvent {
    /// The id add() or addMountTable() gave; kLostChanges when the system
    /// dropped changes (too many waited): anything watched may have changed.
    int watch = -1;
    std::string name;  // the entry of a watched folder that changed; empty for the watched path
    bool gone = false; // the watched path was removed or renamed away; its watch ends
};

/// Tells that files, folders or the mount table changed. It waits for
/// nothing itself: descriptor() becomes readable when changes wait (for
/// poll(), select() or a window's socket notifier), and drain() returns them.
class ChangeWatch {
public:
    virtual ~ChangeWatch() = default;
    /// A descriptor that is readable while changes wait to be drained.
    virtual int descriptor() const = 0;
    /// Watches a file (its content, its name, its removal) or a folder (its
    /// entries being made, changed, renamed or removed). `id` names it in
    /// the events.
    virtual std::error_code add(const std::filesystem::path& path, int& id) = 0;
    /// Watches the mount table: an event whenever a file system is mounted
    /// or unmounted anywhere (a disk on a drive folder).
    virtual std::error_code addMountTable(int& id) = 0;
    /// Stops a watch.
    virtual void remove(int id) = 0;
    /// The changes seen since the last drain, without waiting for any.
    virtual std::vector<WatchEvent> drain() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode,
                                       std::error_code& error) = 0;
    /// Creates a new file of a name of its own in `folder`, starting with
    /// `prefix` (mkstemp), open for reading and writing, with the permission
    /// bits `permissions` as they are (the file-creation mask is the
    /// caller's to apply); `created` is its path.
    virtual std::unique_ptr<File> createTemporary(const std::filesystem::path& folder,
                                                  const std::string& prefix, unsigned permissions,
                                                  std::filesystem::path& created,
                                                  std::error_code& error) = 0;
    /// Opens the file `name` of `folder` for reading, following a symbolic
    /// link only as far as it stays beneath `folder`; a name that leads out
    /// of it fails with cross_device_link. This default resolves the path
    /// and compares it with the folder's; a system may do better.
    virtual std::unique_ptr<File> openBeneath(const std::filesystem::path& folder,
                                              const std::filesystem::path& name,
                                              std::error_code& error);
    /// The file-creation mask (umask): the permission bits a new file of the
    /// user's is made without.
    virtual unsigned creationMask() = 0;
    /// What `path` names, following links (stat); Missing is no error.
    virtual std::error_code info(const std::filesystem::path& path, FileInfo& out) = 0;
    /// What `path` itself is, a link not followed (lstat); Missing is no error.
    virtual std::error_code linkInfo(const std::filesystem::path& path, FileInfo& out) = 0;
    /// What the symbolic link `link` holds, as it is written there (readlink):
    /// "../../sdb1" for a udev disk link. A path that is no link fails
    /// (invalid_argument).
    virtual std::error_code readLink(const std::filesystem::path& link,
                                     std::filesystem::path& target) = 0;
    /// Renames `from` over `to`, atomically replacing a file there.
    virtual std::error_code rename(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;
    /// Removes a file or an empty folder.
    virtual std::error_code remove(const std::filesystem::path& path) = 0;
    /// Creates one folder with the permission bits `permissions`.
    virtual std::error_code createFolder(const std::filesystem::path& path,
                                         unsigned permissions) = 0;
    /// Sets the permission bits of a file or folder.
    virtual std::error_code setPermissions(const std::filesystem::path& path,
                                           unsigned permissions) = 0;
    /// Flushes a folder's entries (a file made or renamed in it) to the device.
    virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;
    /// The names of a folder's entries, "." and ".." left out, in no order.
    virtual std::error_code list(const std::filesystem::path& folder,
                                 std::vector<std::string>& names) = 0;
    /// The entries of a folder with their types, "." and ".." left out, in
    /// no order: one read of the folder where the system tells the types
    /// (this default asks linkInfo of each name).
    virtual std::error_code listEntries(const std::filesystem::path& folder,
                                        std::vector<FolderEntry>& entries);
    /// Opens the folder `path` for a walk; a link in its last place is
    /// refused (ELOOP or ENOTDIR).
    virtual std::unique_ptr<Folder> openFolder(const std::filesystem::path& path,
                                               std::error_code& error) = 0;
    /// The free space of the file system that holds `path` (statvfs).
    virtual std::error_code space(const std::filesystem::path& path, SpaceInfo& out) = 0;
    /// A new, empty change watch.
    virtual std::unique_ptr<ChangeWatch> watch(std::error_code& error) = 0;
    /// The system's table of mounted file systems as it is now, in the form
    /// of Linux's /proc/self/mountinfo (one mounted file system a line, its
    /// mount point the fifth field; core/files/MountTable.h reads it). This
    /// default reads that file through open().
    virtual std::error_code mountTable(std::string& text);
};

/// The file system in use: the system's, or the one a UseFileSystem put.
FileSystem& fileSystem();

/// The operating system's own file system.
FileSystem& systemFileSystem();

/// Puts `replacement` in use for as long as it lives, then the one before.
/// For tests: not meant to be switched while other threads use files.
class UseFileSystem {
public:
    explicit UseFileSystem(FileSystem& replacement);
    ~UseFileSystem();
    UseFileSystem(const UseFileSystem&) = delete;
    UseFileSystem& operator=(const UseFileSystem&) = delete;

private:
    FileSystem* previous_;
};

} // namespace relinkor::files
