#pragma once
// Checked file access shared by the loader, the store, the edits and the
// style copier, over the file system in use (core/files/FileSystem.h). It
// knows nothing of UPS files. Failures are FileError, naming the file.

#include "core/files/FileError.h"
#include "core/files/FileSystem.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor {

/// The name a message uses for a file: its file name, or the whole path
/// when it has none.
std::string displayName(const std::filesystem::path& path);

} // namespace relinkor

namespace relinkor::files {

/// The largest file the program reads whole: one it edits, backs up,
/// restores or compares. The instrument's own files hold less than 100 KB; a
/// larger one is refused rather than read and copied whole. Reading only the
/// fields (`show`, `list`) is not limited.
inline constexpr std::uintmax_t kLargestWholeRead = std::uintmax_t(16) * 1024 * 1024;

/// Refuses an empty path and paths that are not regular files (folders,
/// devices, sockets) with a FileError (NoFileName, IsFolder, NotRegularFile);
/// a missing path passes, so that opening it reports the system's reason.
void requireRegularFileOrMissing(const std::filesystem::path& path);

/// The one way a file is opened for reading: checked with
/// requireRegularFileOrMissing, then opened. Throws FileError
/// (CannotOpenForReading and the ids of the check).
std::unique_ptr<File> openForReading(const std::filesystem::path& path);

/// Reads from `offset` to the end of an open file, at most `maxBytes`.
/// Throws FileError (CannotRead) naming `name`.
std::vector<std::uint8_t> readBytes(File& file, const std::string& name, std::uint64_t offset = 0,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// Opens `path` for reading and reads at most `maxBytes` from its start.
/// Throws FileError.
std::vector<std::uint8_t>
readFileBytes(const std::filesystem::path& path,
              std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// Reads the whole of an open file, refusing one of more than
/// kLargestWholeRead bytes before reading any. Throws FileError (TooLarge,
/// CannotRead) naming `name`.
std::vector<std::uint8_t> readWhole(File& file, const std::string& name);

/// Opens `path` for reading and reads it whole, as readWhole. Throws FileError.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path);

/// The folder a file is in: "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& path);

} // namespace relinkor::files
