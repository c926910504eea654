#include "core/files/FileAccess.h"

#include "core/format/UpsError.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace relinkor {

namespace fs = std::filesystem;

std::string displayName(const fs::path& path) {
    const auto name = path.filename().string();
    return name.empty() ? path.string() : name;
}

} // namespace relinkor

namespace relinkor::detail {

namespace fs = std::filesystem;

void requireRegularFileOrMissing(const fs::path& path) {
    if (path.empty()) {
        throw UpsError(UpsError::Kind::NotAFile, kNoUpsFileNameMessage);
    }
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || status.type() == fs::file_type::not_found ||
        status.type() == fs::file_type::regular) {
        return; // opening reports the reason, if any
    }
    if (status.type() == fs::file_type::directory) {
        throw UpsError(UpsError::Kind::NotAFile, displayName(path) + " is a folder, not a file.");
    }
    throw UpsError(UpsError::Kind::NotAFile,
                   displayName(path) + " is not a regular file (a device or other special file).");
}

std::string systemReason() {
    return std::strerror(errno);
}

StdioFile::StdioFile(const fs::path& path, const char* mode)
    : file_(std::fopen(path.string().c_str(), mode)) {}

StdioFile::~StdioFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

StdioFile& StdioFile::operator=(StdioFile&& other) noexcept {
    if (this != &other) {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        file_ = other.file_;
        other.file_ = nullptr;
    }
    return *this;
}

bool StdioFile::close() {
    std::FILE* file = file_;
    file_ = nullptr;
    return file == nullptr || std::fclose(file) == 0;
}

std::vector<std::uint8_t> readPrefix(StdioFile& file, std::size_t maxBytes,
                                     const std::string& name) {
    std::vector<std::uint8_t> bytes(maxBytes);
    const std::size_t got = std::fread(bytes.data(), 1, maxBytes, file.get());
    if (got < maxBytes && std::ferror(file.get())) {
        throw UpsError(UpsError::Kind::Io, "Cannot read " + name + ": " + systemReason() + ".");
    }
    bytes.resize(got);
    return bytes;
}

void requireReadableWhole(StdioFile& file, const std::string& name) {
#if !defined(_WIN32)
    struct stat info {};
    if (::fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) <= kLargestWholeRead) {
        return;
    }
    throw UpsError(UpsError::Kind::TooLarge,
                   name + " holds " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(kLargestWholeRead / (1024 * 1024)) +
                       " MiB that this program edits, backs up or restores (a Zarnu UPS file "
                       "holds less than 100 KB).");
#else
    (void)file;
    (void)name;
#endif
}

std::vector<std::uint8_t> readToEnd(StdioFile& file, const std::string& name) {
    requireReadableWhole(file, name);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        throw UpsError(UpsError::Kind::Io, "Cannot read " + name + ": " + systemReason() + ".");
    }
    return bytes;
}

bool syncToDisk(StdioFile& file) {
    if (std::fflush(file.get()) != 0) {
        return false;
    }
#if defined(_WIN32)
    return _commit(_fileno(file.get())) == 0;
#else
    return fsync(fileno(file.get())) == 0;
#endif
}

bool syncFolder(const fs::path& folder) {
#if defined(_WIN32)
    (void)folder;
    return true;
#else
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return synced;
#endif
}

} // namespace relinkor::detail
