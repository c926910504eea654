#pragma once
// Checked low-level file access shared by the loader, the store and the
// edits. It knows nothing of UPS files.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace relinkor {

/// The name a message uses for a file: its file name, or the whole path
/// when it has none.
std::string displayName(const std::filesystem::path& path);

} // namespace relinkor

namespace relinkor {

/// The largest file the program reads whole: one it edits, backs up or
/// restores. The instrument's own files hold less than 100 KB; a larger one
/// is refused rather than read and copied whole. Reading only the fields
/// (`show`, `list`) is not limited.
inline constexpr std::uintmax_t kLargestWholeRead = std::uintmax_t(16) * 1024 * 1024;

} // namespace relinkor

namespace relinkor::detail {

/// Refuses an empty path and paths that are not regular files (folders,
/// devices, sockets) with a UpsError of kind NotAFile; a missing path passes,
/// so that opening it reports the system's reason.
void requireRegularFileOrMissing(const std::filesystem::path& path);

/// The system's text for the current errno.
std::string systemReason();

/// An open stdio file that closes itself; close() reports failure.
class StdioFile {
public:
    StdioFile() : file_(nullptr) {}
    StdioFile(const std::filesystem::path& path, const char* mode);
    ~StdioFile();
    StdioFile(const StdioFile&) = delete;
    StdioFile& operator=(const StdioFile&) = delete;
    StdioFile(StdioFile&& other) noexcept : file_(other.file_) { other.file_ = nullptr; }
    StdioFile& operator=(StdioFile&& other) noexcept;

    std::FILE* get() const { return file_; }
    explicit operator bool() const { return file_ != nullptr; }
    /// Closes the file; false (errno set) when the close failed.
    bool close();

private:
    std::FILE* file_;
};

/// Reads up to `maxBytes` from the start of an open file. Throws UpsError (Io).
std::vector<std::uint8_t> readPrefix(StdioFile& file, std::size_t maxBytes,
                                     const std::string& name);

/// Reads an open file from its present position to its end. Throws UpsError:
/// Io, TooLarge for a file of more than kLargestWholeRead bytes.
std::vector<std::uint8_t> readToEnd(StdioFile& file, const std::string& name);

/// Flushes written data to the device; false (errno set) on failure.
bool syncToDisk(StdioFile& file);

/// Flushes a folder's entries (a new or renamed file in it) to the device;
/// false (errno set) on failure. Does nothing where folders cannot be synced.
bool syncFolder(const std::filesystem::path& folder);

} // namespace relinkor::detail
