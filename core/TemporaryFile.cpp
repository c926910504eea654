/*
 * Creates an empty file under a random name, to be renamed over a target or removed. A non-empty
 * path_ marks ownership: the destructor deletes that file, and renaming, removing or moving from
 * the object empties the path. No handle is kept open, so callers write to the file by its path.
 */
#include "core/TemporaryFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;

std::string randomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string suffix(8, '0');
    for (char& c : suffix) {
        c = digits[generator() % 16];
    }
    return suffix;
}

/// Creates `path` only if no file of that name exists; false with errno set otherwise.
bool createExclusively(const fs::path& path) {
    // The "x" makes fopen fail when the name is taken, so checking and creating are one step.
    std::FILE* file = std::fopen(path.string().c_str(), "wbx");
    if (file == nullptr) {
        return false;
    }
    return std::fclose(file) == 0;
}

} // namespace

std::optional<TemporaryFile> TemporaryFile::createIn(const fs::path& folder, std::string& reason) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path candidate = folder / (".relinkor-" + randomSuffix() + ".tmp");
        errno = 0;
        if (createExclusively(candidate)) {
            return TemporaryFile(candidate);
        }
        // Only a taken name is worth another random draw.
        if (errno != EEXIST) {
            reason = std::strerror(errno);
            return std::nullopt;
        }
    }
    reason = "no free name for a temporary file in " + folder.string();
    return std::nullopt;
}

TemporaryFile::~TemporaryFile() {
    if (!path_.empty()) {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
}

// Empties the other path explicitly, since a plain move does not promise that and the other
// destructor would delete the file.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})) {}

bool TemporaryFile::renameTo(const fs::path& target, std::string& reason) {
    std::error_code ec;
    fs::rename(path_, target, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    path_.clear();
    return true;
}

bool TemporaryFile::remove(std::string& reason) {
    std::error_code ec;
    // A file that is already gone sets no error and counts as removed.
    fs::remove(path_, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    path_.clear();
    return true;
}

} // namespace relinkor
