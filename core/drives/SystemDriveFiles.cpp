// The drive files of the system itself, over POSIX calls.
#include "core/drives/DriveError.h"
#include "core/drives/DriveFiles.h"
#include "core/files/ReplaceFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/vfs.h>
#endif

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr long kFatMagic = 0x4d44; // MSDOS_SUPER_MAGIC: vfat and msdos

std::string quoted(const fs::path& path) {
    return "\"" + path.u8string() + "\"";
}

std::string reason() {
    return std::strerror(errno);
}

/// An open descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

/// An open folder listing that closes itself.
class Listing {
public:
    explicit Listing(const fs::path& folder) : dir_(::opendir(folder.c_str())) {}
    ~Listing() {
        if (dir_ != nullptr) {
            ::closedir(dir_);
        }
    }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    DIR* get() const { return dir_; }

private:
    DIR* dir_;
};

bool isDotOrDotDot(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

/// Whether the entry `name` of the folder open as `dir` is a file, or a link
/// to one.
bool isFileEntry(DIR* dir, const dirent& entry) {
    if (entry.d_type == DT_REG) {
        return true;
    }
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
        return false;
    }
    struct stat status {};
    return ::fstatat(::dirfd(dir), entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

/// Every entry name of `folder`, subfolders included.
std::vector<std::string> allEntryNames(const fs::path& folder) {
    std::vector<std::string> names;
    Listing listing(folder);
    if (listing.get() == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!isDotOrDotDot(entry->d_name)) {
            names.emplace_back(entry->d_name);
        }
    }
    return names;
}

/// Whether `folder` is the root of the file system it is on.
bool isFileSystemRoot(const fs::path& folder) {
    struct stat self {};
    struct stat parent {};
    if (::stat(folder.c_str(), &self) != 0 || ::stat((folder / "..").c_str(), &parent) != 0) {
        return false;
    }
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

bool isFat(const fs::path& folder) {
#if defined(__linux__)
    struct statfs info {};
    return ::statfs(folder.c_str(), &info) == 0 && static_cast<long>(info.f_type) == kFatMagic;
#else
    (void)folder;
    return false;
#endif
}

void copyBytesInto(const fs::path& source, const fs::path& temporary) {
    auto fail = [&](const std::string& what) {
        throw ReplaceError(ReplaceError::Step::Write, what + ": " + reason());
    };
    Descriptor input(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (input.get() < 0) {
        fail("cannot open " + quoted(source));
    }
    Descriptor output(::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (output.get() < 0) {
        fail("cannot write " + quoted(temporary));
    }
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(input.get(), buffer.data(), buffer.size());
        if (got < 0) {
            fail("cannot read " + quoted(source));
        }
        if (got == 0) {
            break;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put =
                ::write(output.get(), buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0) {
                fail("cannot write " + quoted(temporary));
            }
            done += put;
        }
    }
    if (!output.close()) {
        fail("cannot write " + quoted(temporary));
    }
}

class SystemDriveFiles : public DriveFiles {
public:
    FolderRead readFolder(const fs::path& folder) const override {
        FolderRead read;
        struct stat status {};
        if (::stat(folder.c_str(), &status) != 0) {
            read.state =
                errno == ENOENT ? FolderRead::State::Missing : FolderRead::State::Unreadable;
            read.reason = errno == ENOENT ? "no such folder" : reason();
            return read;
        }
        if (!S_ISDIR(status.st_mode)) {
            read.state = FolderRead::State::NotAFolder;
            read.reason =
                S_ISREG(status.st_mode) ? "it is a file, not a folder" : "it is not a folder";
            return read;
        }
        Listing listing(folder);
        if (listing.get() == nullptr) {
            read.state = FolderRead::State::Unreadable;
            read.reason = reason();
            return read;
        }
        errno = 0;
        while (const dirent* entry = ::readdir(listing.get())) {
            if (!isDotOrDotDot(entry->d_name) && isFileEntry(listing.get(), *entry)) {
                read.fileNames.emplace_back(entry->d_name);
            }
            errno = 0;
        }
        if (errno != 0) {
            read.state = FolderRead::State::Unreadable;
            read.reason = reason();
            read.fileNames.clear();
        }
        return read;
    }

    std::uint64_t fileSize(const fs::path& path) const override {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            throw DriveError("Cannot look up " + quoted(path) + ": " + reason() + ".");
        }
        return static_cast<std::uint64_t>(status.st_size);
    }

    bool sameContent(const fs::path& a, const fs::path& b) const override {
        if (fileSize(a) != fileSize(b)) {
            return false;
        }
        Descriptor left(::open(a.c_str(), O_RDONLY | O_CLOEXEC));
        Descriptor right(::open(b.c_str(), O_RDONLY | O_CLOEXEC));
        if (left.get() < 0 || right.get() < 0) {
            throw DriveError("Cannot read " + quoted(left.get() < 0 ? a : b) + ": " + reason() +
                             ".");
        }
        std::array<char, 64 * 1024> one{};
        std::array<char, 64 * 1024> other{};
        for (;;) {
            const ssize_t got = ::read(left.get(), one.data(), one.size());
            ssize_t gotOther = 0;
            while (got > 0 && gotOther < got) {
                const ssize_t more = ::read(right.get(), other.data() + gotOther,
                                            static_cast<std::size_t>(got - gotOther));
                if (more <= 0) {
                    break;
                }
                gotOther += more;
            }
            if (got < 0 || (got > 0 && gotOther != got)) {
                throw DriveError("Cannot compare " + quoted(a) + " with " + quoted(b) + ": " +
                                 reason() + ".");
            }
            if (got == 0) {
                return true;
            }
            if (std::memcmp(one.data(), other.data(), static_cast<std::size_t>(got)) != 0) {
                return false;
            }
        }
    }

    DiskSpace spaceOf(const fs::path& folder) const override {
        struct statvfs info {};
        if (::statvfs(folder.c_str(), &info) != 0) {
            throw DriveError("Cannot find the free space of " + quoted(folder) + ": " + reason() +
                             ".");
        }
        DiskSpace space;
        space.blockSize = info.f_frsize > 0 ? info.f_frsize : info.f_bsize;
        space.freeBytes = static_cast<std::uint64_t>(info.f_bavail) * space.blockSize;
        space.totalBytes = static_cast<std::uint64_t>(info.f_blocks) * space.blockSize;
        if (isFat(folder) && isFileSystemRoot(folder)) {
            space.rootEntries = fatFixedRootEntries(space.totalBytes);
            for (const std::string& name : allEntryNames(folder)) {
                space.rootEntriesTaken += fatEntriesOf(name);
            }
        }
        return space;
    }

    void copyFile(const fs::path& source, const fs::path& target) const override {
        try {
            replaceFile(target,
                        [&](const fs::path& temporary) { copyBytesInto(source, temporary); });
        } catch (const ReplaceError& error) {
            std::string message = "Cannot copy " + quoted(source) + " to " + quoted(target) + ": " +
                                  error.what() + ".";
            if (!error.leftBehind().empty()) {
                message += " The unfinished copy " + error.leftBehind() + ".";
            }
            throw DriveError(message);
        }
    }
};

} // namespace

const DriveFiles& systemDriveFiles() {
    static const SystemDriveFiles files;
    return files;
}

} // namespace relinkor
