// Everything the core asks of the operating system, in one file, here for
// POSIX (Linux and the BSDs; the change watch and the lock of an open file
// description are Linux's, with the BSDs' flock as the fall-back lock).
//
// A port to another system supplies, in a file of its own in place of this one:
// - systemFileSystem(): a FileSystem (core/files/FileSystem.h) whose File
//   reads and writes at an offset, flushes to the device, tells its device,
//   inode (or another number that tells one file from another), length and
//   permission bits, and takes an exclusive or a shared lock held by the
//   open file (not by the process) that its close releases; that renames atomically
//   over an existing file, flushes a folder's entries (or does nothing where
//   a folder needs no flush), creates a new file of a name of its own beside
//   another, lists a folder, tells the free space and the kind of file system,
//   opens a file of a folder without leaving the folder by a link (or takes
//   FileSystem's own check), reads what a symbolic link holds, tells the
//   file-creation mask; and whose ChangeWatch
//   gives one descriptor (or handle) a window's event loop can wait on;
//   and, where the system keeps one, its table of mounted file systems
//   (without it, a missing file's folder alone tells a removal from an
//   unmounted disk);
// - standardInput() (core/files/InputStream.h): the program's standard input,
//   read from start to end, and whether it is a terminal;
// - utcCalendar, fromUtcCalendar and localCalendar (core/files/SystemCalendar.h).
// Nothing else in the core depends on the system.

#include "core/files/FileSystem.h"
#include "core/files/InputStream.h"
#include "core/files/MountTable.h"
#include "core/files/SystemCalendar.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <linux/openat2.h>
#include <map>
#include <string>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace relinkor::files {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Runs a system call again while a signal interrupts it.
template <typename Call> auto retried(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

EntryType typeOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return EntryType::Regular;
    }
    if (S_ISDIR(mode)) {
        return EntryType::Folder;
    }
    if (S_ISLNK(mode)) {
        return EntryType::Link;
    }
    return EntryType::Other;
}

/// The type of a folder entry as the listing tells it, asking lstat only
/// where the file system does not say.
EntryType typeOfEntry(DIR* dir, const struct dirent& entry) {
    switch (entry.d_type) {
    case DT_REG:
        return EntryType::Regular;
    case DT_DIR:
        return EntryType::Folder;
    case DT_LNK:
        return EntryType::Link;
    case DT_UNKNOWN: {
        struct stat seen {};
        return ::fstatat(::dirfd(dir), entry.d_name, &seen, AT_SYMLINK_NOFOLLOW) == 0
                   ? typeOf(seen.st_mode)
                   : EntryType::Other;
    }
    default:
        return EntryType::Other;
    }
}

/// Calls `visit` with each entry of `folder` but "." and "..", in one read.
template <typename Visit> std::error_code readFolder(const fs::path& folder, Visit visit) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return lastError();
    }
    errno = 0;
    while (const struct dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
            visit(dir, *entry);
        }
        errno = 0;
    }
    const auto error = errno != 0 ? lastError() : std::error_code();
    ::closedir(dir);
    return error;
}

FileInfo infoOf(const struct stat& seen) {
    FileInfo info;
    info.type = typeOf(seen.st_mode);
    info.device = static_cast<std::uintmax_t>(seen.st_dev);
    info.inode = static_cast<std::uintmax_t>(seen.st_ino);
    info.size = static_cast<std::uintmax_t>(seen.st_size);
    info.permissions = static_cast<unsigned>(seen.st_mode & 07777);
    info.linkCount = static_cast<std::uintmax_t>(seen.st_nlink);
    info.modifiedNs = static_cast<std::int64_t>(seen.st_mtim.tv_sec) * 1000000000 +
                      static_cast<std::int64_t>(seen.st_mtim.tv_nsec);
    info.changedNs = static_cast<std::int64_t>(seen.st_ctim.tv_sec) * 1000000000 +
                     static_cast<std::int64_t>(seen.st_ctim.tv_nsec);
    return info;
}

/// A path's info, with a missing path (or a file where a folder of it
/// should be) as Missing rather than an error.
std::error_code pathInfo(int result, const struct stat& seen, FileInfo& out) {
    out = FileInfo{};
    if (result == 0) {
        out = infoOf(seen);
        return {};
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return {};
    }
    return lastError();
}

bool meansNoLocks(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOLCK;
}

/// The kinds of lock a File takes, in fcntl's and flock's words.
struct LockKind {
    short fcntlType;    // F_WRLCK or F_RDLCK
    int flockOperation; // LOCK_EX or LOCK_SH
};

constexpr LockKind kExclusiveLock{F_WRLCK, LOCK_EX};
constexpr LockKind kSharedLock{F_RDLCK, LOCK_SH};

LockAttempt tryWholeFileLock(int fd, LockKind kind, std::error_code& error) {
    if (flock(fd, kind.flockOperation | LOCK_NB) == 0) {
        return LockAttempt::Locked;
    }
    if (errno == EWOULDBLOCK) {
        return LockAttempt::Held;
    }
    error = lastError();
    return meansNoLocks(errno) ? LockAttempt::Unsupported : LockAttempt::Failed;
}

/// The file-creation mask, read without changing it where the system tells it.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "Umask:") {
            std::string octal;
            status >> octal;
            return static_cast<mode_t>(std::strtoul(octal.c_str(), nullptr, 8));
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

/// The type the mount table gives the file system of `path`'s device.
std::string mountedTypeOf(const fs::path& path) {
    struct stat seen {};
    if (::stat(path.c_str(), &seen) != 0) {
        return {};
    }
    std::string text;
    if (fileSystem().mountTable(text)) {
        return {};
    }
    return mountedFileSystemType(text, major(seen.st_dev), minor(seen.st_dev));
}

class PosixFile final : public File {
public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    std::error_code readAt(std::uint64_t offset, std::uint8_t* into, std::size_t count,
                           std::size_t& got) override {
        got = 0;
        while (got < count) {
            const ssize_t n = retried([&] {
                return ::pread(fd_, into + got, count - got, static_cast<off_t>(offset + got));
            });
            if (n < 0) {
                return lastError();
            }
            if (n == 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        return {};
    }

    std::error_code writeAt(std::uint64_t offset, const std::uint8_t* from,
                            std::size_t count) override {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = retried([&] {
                return ::pwrite(fd_, from + done, count - done, static_cast<off_t>(offset + done));
            });
            if (n < 0) {
                return lastError();
            }
            if (n == 0) {
                return std::make_error_code(std::errc::no_space_on_device);
            }
            done += static_cast<std::size_t>(n);
        }
        return {};
    }

    std::error_code sync() override {
        return retried([&] { return ::fsync(fd_); }) == 0 ? std::error_code() : lastError();
    }

    std::error_code info(FileInfo& out) override {
        struct stat seen {};
        if (::fstat(fd_, &seen) != 0) {
            return lastError();
        }
        out = infoOf(seen);
        return {};
    }

    LockAttempt tryLock(std::error_code& error) override {
        return tryWholeFile(kExclusiveLock, error);
    }

    LockAttempt tryLockShared(std::error_code& error) override {
        return tryWholeFile(kSharedLock, error);
    }

    std::error_code close() override {
        const int fd = fd_;
        fd_ = -1;
        // A close interrupted by a signal has closed the descriptor all the same.
        return fd < 0 || ::close(fd) == 0 || errno == EINTR ? std::error_code() : lastError();
    }

private:
    LockAttempt tryWholeFile(LockKind kind, std::error_code& error) {
        error.clear();
#if defined(F_OFD_SETLK)
        // An open-file-description lock: owned by this open of the file, not
        // by the process, so that two opens in one process exclude each other
        // too; released by the close. Also seen by programs that lock with fcntl.
        struct flock request {};
        request.l_type = kind.fcntlType;
        request.l_whence = SEEK_SET;
        request.l_start = 0;
        request.l_len = 0; // to the end of the file, however long it is
        if (::fcntl(fd_, F_OFD_SETLK, &request) == 0) {
            return LockAttempt::Locked;
        }
        if (errno == EAGAIN || errno == EACCES) {
            return LockAttempt::Held;
        }
        if (errno != EINVAL) {
            error = lastError();
            return meansNoLocks(errno) ? LockAttempt::Unsupported : LockAttempt::Failed;
        }
        // a kernel without open-file-description locks
#endif
        return tryWholeFileLock(fd_, kind, error);
    }

    int fd_;
};

/// A folder open by its descriptor, its entries looked at and opened
/// relative to it.
class PosixFolder final : public Folder {
public:
    explicit PosixFolder(int fd) : fd_(fd) {}
    ~PosixFolder() override { ::close(fd_); }
    PosixFolder(const PosixFolder&) = delete;
    PosixFolder& operator=(const PosixFolder&) = delete;

    std::error_code info(FileInfo& out) override {
        struct stat seen {};
        if (::fstat(fd_, &seen) != 0) {
            return lastError();
        }
        out = infoOf(seen);
        return {};
    }

    std::error_code entries(std::vector<FolderEntry>& out) override {
        out.clear();
        // A descriptor of its own: closedir closes it, and the folder's own
        // stays open for the look-ups that follow.
        const int copy = retried([&] { return ::openat(fd_, ".", kFolderFlags); });
        if (copy < 0) {
            return lastError();
        }
        DIR* dir = ::fdopendir(copy);
        if (dir == nullptr) {
            const auto error = lastError();
            ::close(copy);
            return error;
        }
        errno = 0;
        while (const struct dirent* entry = ::readdir(dir)) {
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
                out.push_back(FolderEntry{name, typeOfEntry(dir, *entry)});
            }
            errno = 0;
        }
        const auto error = errno != 0 ? lastError() : std::error_code();
        ::closedir(dir);
        return error;
    }

    std::error_code entryInfo(const std::string& name, FileInfo& out) override {
        struct stat seen {};
        return pathInfo(::fstatat(fd_, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW), seen, out);
    }

    std::unique_ptr<Folder> openFolder(const std::string& name, std::error_code& error) override {
        const int fd = retried([&] { return ::openat(fd_, name.c_str(), kFolderFlags); });
        if (fd < 0) {
            error = lastError();
            return nullptr;
        }
        error.clear();
        return std::make_unique<PosixFolder>(fd);
    }

    std::unique_ptr<File> openFile(const std::string& name, std::error_code& error) override {
        const int fd = retried([&] {
            return ::openat(fd_, name.c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        });
        if (fd < 0) {
            error = lastError();
            return nullptr;
        }
        error.clear();
        return std::make_unique<PosixFile>(fd);
    }

    static constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

private:
    int fd_;
};

/// inotify for files and folders and the pollable mount table, behind one
/// epoll descriptor.
class InotifyWatch final : public ChangeWatch {
public:
    InotifyWatch(int epoll, int inotify) : epoll_(epoll), inotify_(inotify) {}
    ~InotifyWatch() override {
        for (const auto& mount : mountTables_) {
            ::close(mount.second.fd);
        }
        ::close(inotify_);
        ::close(epoll_);
    }
    InotifyWatch(const InotifyWatch&) = delete;
    InotifyWatch& operator=(const InotifyWatch&) = delete;

    int descriptor() const override { return epoll_; }

    std::error_code add(const fs::path& path, int& id) override {
        constexpr std::uint32_t kWhat = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF |
                                        IN_DELETE_SELF | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                        IN_MOVED_TO;
        const int wd = ::inotify_add_watch(inotify_, path.c_str(), kWhat);
        if (wd < 0) {
            return lastError();
        }
        id = wd;
        return {};
    }

    std::error_code addMountTable(int& id) override {
        const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return lastError();
        }
        id = nextMountId_++;
        struct epoll_event event {};
        event.events = EPOLLPRI | EPOLLERR;
        event.data.u32 = static_cast<std::uint32_t>(id);
        if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event) != 0) {
            const auto error = lastError();
            ::close(fd);
            return error;
        }
        mountTables_[id] = MountTable{fd, readMountTable(fd)};
        return {};
    }

    void remove(int id) override {
        const auto mount = mountTables_.find(id);
        if (mount != mountTables_.end()) {
            ::close(mount->second.fd); // leaves the epoll set with its last descriptor
            mountTables_.erase(mount);
            return;
        }
        ::inotify_rm_watch(inotify_, id);
    }

    std::vector<WatchEvent> drain() override {
        std::vector<WatchEvent> events;
        struct epoll_event ready[8];
        const int count = retried([&] { return ::epoll_wait(epoll_, ready, 8, 0); });
        for (int i = 0; i < count; ++i) {
            const int id = static_cast<int>(ready[i].data.u32);
            if (id == kInotifyId) {
                readInotify(events);
            }
        }
        // A mount table's readiness is taken as seen by whoever asks for it
        // first (a poll of this descriptor too), so each table is compared
        // with what it held at the last drain instead.
        for (auto& [id, table] : mountTables_) {
            std::string now = readMountTable(table.fd);
            if (now != table.seen) {
                table.seen = std::move(now);
                events.push_back({id, {}, false});
            }
        }
        return events;
    }

    /// Adds the inotify descriptor to the epoll set.
    std::error_code start() {
        struct epoll_event event {};
        event.events = EPOLLIN;
        event.data.u32 = static_cast<std::uint32_t>(kInotifyId);
        return ::epoll_ctl(epoll_, EPOLL_CTL_ADD, inotify_, &event) == 0 ? std::error_code()
                                                                         : lastError();
    }

private:
    static constexpr int kInotifyId = -1;

    void readInotify(std::vector<WatchEvent>& events) {
        alignas(struct inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = retried([&] { return ::read(inotify_, buffer, sizeof buffer); });
            if (got <= 0) {
                return; // EAGAIN: all read
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
                WatchEvent seen;
                seen.watch = event->wd;
                if (event->len > 0) {
                    seen.name = event->name;
                }
                seen.gone = (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0;
                if ((event->mask & IN_Q_OVERFLOW) != 0) {
                    seen = WatchEvent{kLostChanges, {}, false};
                }
                events.push_back(seen);
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
            }
        }
    }

    /// The mount table as it is now (reading it through also takes its
    /// change as seen).
    static std::string readMountTable(int fd) {
        std::string text;
        char buffer[4096];
        ::lseek(fd, 0, SEEK_SET);
        for (;;) {
            const ssize_t got = retried([&] { return ::read(fd, buffer, sizeof buffer); });
            if (got <= 0) {
                return text;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int epoll_;
    int inotify_;
    int nextMountId_ = 1 << 30; // apart from inotify's watch numbers
    struct MountTable {
        int fd;
        std::string seen; // what it held at the last look
    };
    std::map<int, MountTable> mountTables_;
};

/// An open descriptor read from where it stands (read), never at an offset.
class DescriptorInput final : public InputStream {
public:
    explicit DescriptorInput(int fd) : fd_(fd) {}

    std::error_code read(std::uint8_t* into, std::size_t count, std::size_t& got) override {
        const ssize_t n = retried([&] { return ::read(fd_, into, count); });
        got = n > 0 ? static_cast<std::size_t>(n) : 0;
        return n < 0 ? lastError() : std::error_code();
    }

    bool isTerminal() override { return ::isatty(fd_) == 1; }

private:
    int fd_;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const fs::path& path, OpenMode mode,
                               std::error_code& error) override {
        int flags = O_CLOEXEC;
        switch (mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::ReadNoLink:
            flags |= O_RDONLY | O_NOFOLLOW;
            break;
        case OpenMode::ReadWrite:
            flags |= O_RDWR;
            break;
        case OpenMode::Create:
            flags |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
        }
        const int fd = retried([&] { return ::open(path.c_str(), flags, 0666); });
        if (fd < 0) {
            error = lastError();
            return nullptr;
        }
        error.clear();
        return std::make_unique<PosixFile>(fd);
    }

    std::unique_ptr<File> createTemporary(const fs::path& folder, const std::string& prefix,
                                          unsigned permissions, fs::path& created,
                                          std::error_code& error) override {
        std::string pattern = (folder / (prefix + "XXXXXX")).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            error = lastError();
            return nullptr;
        }
        created = pattern;
        // mkstemp makes it private: never more than asked, and now what was asked
        if (::fchmod(fd, static_cast<mode_t>(permissions)) != 0) {
            error = lastError();
            ::close(fd);
            ::unlink(pattern.c_str());
            return nullptr;
        }
        error.clear();
        return std::make_unique<PosixFile>(fd);
    }

    std::unique_ptr<File> openBeneath(const fs::path& folder, const fs::path& name,
                                      std::error_code& error) override {
        const int dir =
            retried([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (dir < 0) {
            error = lastError();
            return nullptr;
        }
        struct open_how how {};
        how.flags = O_RDONLY | O_CLOEXEC;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        const int fd = static_cast<int>(
            retried([&] { return ::syscall(SYS_openat2, dir, name.c_str(), &how, sizeof how); }));
        const int why = errno;
        ::close(dir);
        if (fd < 0 && why == ENOSYS) {
            return FileSystem::openBeneath(folder, name, error); // a kernel before 5.6
        }
        if (fd < 0) {
            error = std::error_code(why, std::generic_category());
            return nullptr;
        }
        error.clear();
        return std::make_unique<PosixFile>(fd);
    }

    unsigned creationMask() override { return static_cast<unsigned>(currentUmask()); }

    std::error_code info(const fs::path& path, FileInfo& out) override {
        struct stat seen {};
        return pathInfo(::stat(path.c_str(), &seen), seen, out);
    }

    std::error_code linkInfo(const fs::path& path, FileInfo& out) override {
        struct stat seen {};
        return pathInfo(::lstat(path.c_str(), &seen), seen, out);
    }

    std::error_code readLink(const fs::path& link, fs::path& target) override {
        target.clear();
        std::string text(256, '\0');
        for (;;) {
            const ssize_t got = ::readlink(link.c_str(), text.data(), text.size());
            if (got < 0) {
                return lastError();
            }
            if (static_cast<std::size_t>(got) < text.size()) {
                text.resize(static_cast<std::size_t>(got));
                target = text;
                return {};
            }
            text.resize(text.size() * 2); // it may have been cut short
        }
    }

    std::error_code rename(const fs::path& from, const fs::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
    }

    std::error_code remove(const fs::path& path) override {
        return ::remove(path.c_str()) == 0 ? std::error_code() : lastError();
    }

    std::error_code createFolder(const fs::path& path, unsigned permissions) override {
        if (::mkdir(path.c_str(), static_cast<mode_t>(permissions)) != 0) {
            return lastError();
        }
        return setPermissions(path, permissions); // the mask took bits away
    }

    std::error_code setPermissions(const fs::path& path, unsigned permissions) override {
        return ::chmod(path.c_str(), static_cast<mode_t>(permissions)) == 0 ? std::error_code()
                                                                            : lastError();
    }

    std::error_code syncFolder(const fs::path& folder) override {
        const int fd =
            retried([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (fd < 0) {
            return lastError();
        }
        const bool synced = retried([&] { return ::fsync(fd); }) == 0;
        const auto error = lastError();
        ::close(fd);
        return synced ? std::error_code() : error;
    }

    std::error_code list(const fs::path& folder, std::vector<std::string>& names) override {
        names.clear();
        return readFolder(
            folder, [&](DIR*, const struct dirent& entry) { names.emplace_back(entry.d_name); });
    }

    std::error_code listEntries(const fs::path& folder,
                                std::vector<FolderEntry>& entries) override {
        entries.clear();
        return readFolder(folder, [&](DIR* dir, const struct dirent& entry) {
            entries.push_back(FolderEntry{entry.d_name, typeOfEntry(dir, entry)});
        });
    }

    std::unique_ptr<Folder> openFolder(const fs::path& path, std::error_code& error) override {
        const int fd = retried([&] { return ::open(path.c_str(), PosixFolder::kFolderFlags); });
        if (fd < 0) {
            error = lastError();
            return nullptr;
        }
        error.clear();
        return std::make_unique<PosixFolder>(fd);
    }

    std::error_code space(const fs::path& path, SpaceInfo& out) override {
        struct statvfs seen {};
        if (::statvfs(path.c_str(), &seen) != 0) {
            return lastError();
        }
        out.blockSize = seen.f_frsize != 0 ? seen.f_frsize : seen.f_bsize;
        out.totalBlocks = seen.f_blocks;
        out.freeBlocks = seen.f_bfree;
        out.availableBlocks = seen.f_bavail;
        struct statfs kind {};
        out.fileSystemType =
            ::statfs(path.c_str(), &kind) == 0 ? static_cast<std::uintmax_t>(kind.f_type) : 0;
        out.fileSystemName = mountedTypeOf(path);
        return {};
    }

    std::unique_ptr<ChangeWatch> watch(std::error_code& error) override {
        const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
        if (epoll < 0) {
            error = lastError();
            return nullptr;
        }
        const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotify < 0) {
            error = lastError();
            ::close(epoll);
            return nullptr;
        }
        auto watch = std::make_unique<InotifyWatch>(epoll, inotify);
        error = watch->start();
        return error ? nullptr : std::move(watch);
    }

    std::error_code mountTable(std::string& text) override {
        text.clear();
        const int fd =
            retried([&] { return ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC); });
        if (fd < 0) {
            return lastError();
        }
        char buffer[4096];
        for (;;) {
            const ssize_t got = retried([&] { return ::read(fd, buffer, sizeof buffer); });
            if (got < 0) {
                const auto error = lastError();
                ::close(fd);
                return error;
            }
            if (got == 0) {
                ::close(fd);
                return {};
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
};

} // namespace

FileSystem& systemFileSystem() {
    static PosixFileSystem system;
    return system;
}

InputStream& standardInput() {
    static DescriptorInput input(STDIN_FILENO);
    return input;
}

std::tm utcCalendar(std::time_t seconds) {
    std::tm calendar{};
    ::gmtime_r(&seconds, &calendar);
    return calendar;
}

std::time_t fromUtcCalendar(std::tm calendar) {
    return ::timegm(&calendar);
}

std::tm localCalendar(std::time_t seconds) {
    std::tm calendar{};
    ::localtime_r(&seconds, &calendar);
    return calendar;
}

} // namespace relinkor::files
