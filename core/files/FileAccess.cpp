#include "core/files/FileAccess.h"

#include <algorithm>

namespace relinkor {

namespace fs = std::filesystem;

std::string displayName(const fs::path& path) {
    const auto name = path.filename().string();
    return name.empty() ? path.string() : name;
}

} // namespace relinkor

namespace relinkor::files {

namespace fs = std::filesystem;

void requireRegularFileOrMissing(const fs::path& path) {
    if (path.empty()) {
        throw FileError(ErrorId::NoFileName, {});
    }
    FileInfo info;
    if (fileSystem().info(path, info) || info.type == EntryType::Missing ||
        info.type == EntryType::Regular) {
        return; // opening reports the reason, if any
    }
    throw FileError(info.type == EntryType::Folder ? ErrorId::IsFolder : ErrorId::NotRegularFile,
                    {displayName(path), {}, {}});
}

std::unique_ptr<File> openForReading(const fs::path& path) {
    requireRegularFileOrMissing(path);
    std::error_code error;
    auto file = fileSystem().open(path, OpenMode::Read, error);
    if (!file) {
        throw FileError(ErrorId::CannotOpenForReading, {displayName(path), {}, error.message()});
    }
    return file;
}

namespace {

/// The most a read reserves before it reads: a bounded read (the fields at
/// a file's start, its signature) reserves all it may read, a read to the
/// end as much as the file is known to hold.
constexpr std::size_t kLargestReservation = 1024 * 1024;

/// Reads as readBytes into a buffer first reserved for `expected` bytes. The
/// chunks fill the reserved room before the buffer grows: grown by chunks,
/// an 89 KB read would be copied into a 128 KB buffer, which the allocator
/// maps afresh (and the system faults in page by page) for every file.
std::vector<std::uint8_t> readReserved(File& file, const std::string& name, std::uint64_t offset,
                                       std::size_t maxBytes, std::size_t expected) {
    constexpr std::size_t kChunk = 65536;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::min({maxBytes, expected, kLargestReservation}));
    for (;;) {
        const std::size_t had = bytes.size();
        const std::size_t room = bytes.capacity() - had;
        const std::size_t want = std::min({kChunk, room > 0 ? room : kChunk, maxBytes - had});
        bytes.resize(had + want);
        std::size_t got = 0;
        if (const auto error = file.readAt(offset + had, bytes.data() + had, want, got)) {
            throw FileError(ErrorId::CannotRead, {name, {}, error.message()});
        }
        bytes.resize(had + got);
        if (got < want || bytes.size() == maxBytes) {
            return bytes;
        }
    }
}

} // namespace

std::vector<std::uint8_t> readBytes(File& file, const std::string& name, std::uint64_t offset,
                                    std::size_t maxBytes) {
    return readReserved(file, name, offset, maxBytes, maxBytes);
}

std::vector<std::uint8_t> readFileBytes(const fs::path& path, std::size_t maxBytes) {
    auto file = openForReading(path);
    auto bytes = readBytes(*file, displayName(path), 0, maxBytes);
    file->close(); // read only: nothing a failed close could lose
    return bytes;
}

std::vector<std::uint8_t> readWhole(File& file, const std::string& name) {
    FileInfo info;
    const bool known = !file.info(info);
    if (known && info.size > kLargestWholeRead) {
        throw FileError(ErrorId::TooLarge, {name,
                                            {},
                                            {},
                                            {std::to_string(info.size),
                                             std::to_string(kLargestWholeRead / (1024 * 1024))}});
    }
    if (known && info.size == 0) {
        // A file whose length the system does not tell, though it reads as
        // something (or fails to), is no file of bytes: /proc/self/mem, a
        // file of /sys. A truly empty file reads as nothing.
        std::vector<std::uint8_t> bytes;
        try {
            bytes = readBytes(file, name, 0, 1);
        } catch (const FileError&) {
            throw FileError(ErrorId::NotRegularFile, {name, {}, {}});
        }
        if (!bytes.empty()) {
            throw FileError(ErrorId::NotRegularFile, {name, {}, {}});
        }
        return bytes;
    }
    // One byte more than the file holds: the read that finds its end.
    const std::size_t expected = known ? static_cast<std::size_t>(info.size) + 1 : 0;
    return readReserved(file, name, 0, static_cast<std::size_t>(kLargestWholeRead) + 1, expected);
}

std::vector<std::uint8_t> readWholeFile(const fs::path& path) {
    auto file = openForReading(path);
    auto bytes = readWhole(*file, displayName(path));
    file->close(); // read only: nothing a failed close could lose
    return bytes;
}

fs::path folderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

} // namespace relinkor::files
