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

std::vector<std::uint8_t> readBytes(File& file, const std::string& name, std::uint64_t offset,
                                    std::size_t maxBytes) {
    constexpr std::size_t kChunk = 65536;
    std::vector<std::uint8_t> bytes;
    for (;;) {
        const std::size_t want = std::min(kChunk, maxBytes - bytes.size());
        const std::size_t had = bytes.size();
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
        throw FileError(ErrorId::TooLarge,
                        {name, {}, {},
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
    return readBytes(file, name, 0, static_cast<std::size_t>(kLargestWholeRead) + 1);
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
