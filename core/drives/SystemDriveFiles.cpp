// The drive files of the system, over the file layer (core/files): its
// listing of a folder, its look-ups, its free space and its replace-whole
// save.
#include "core/drives/DriveError.h"
#include "core/drives/DriveFiles.h"
#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsFileGuard.h"

#include <array>
#include <cstring>

namespace relinkor {

namespace fs = std::filesystem;
using files::EntryType;

namespace {

constexpr std::uintmax_t kFatMagic = 0x4d44;       // MSDOS_SUPER_MAGIC: vfat and msdos
constexpr std::uintmax_t kExfatMagic = 0x2011BAB0; // EXFAT_SUPER_MAGIC
constexpr std::size_t kChunk = 64 * 1024;

[[noreturn]] void fail(ErrorId id, const fs::path& file, const std::string& reason,
                       std::vector<std::string> values = {}) {
    throw DriveError(id, ErrorArgs{file.u8string(), {}, reason, std::move(values)});
}

[[noreturn]] void fail(ErrorId id, const fs::path& file, const std::error_code& error,
                       std::vector<std::string> values = {}) {
    fail(id, file, error.message(), std::move(values));
}

/// Whether `folder` is the root of the file system it is on.
bool isFileSystemRoot(const fs::path& folder) {
    files::FileInfo self;
    files::FileInfo parent;
    if (files::fileSystem().info(folder, self) || files::fileSystem().info(folder / "..", parent)) {
        return false;
    }
    return self.device != parent.device || self.inode == parent.inode;
}

/// What names the disk of `seen` takes: by the mount table's name, else
/// by the file system's number.
FatKind fatKindOf(const files::SpaceInfo& seen) {
    if (seen.fileSystemName == "msdos") {
        return FatKind::Msdos;
    }
    if (seen.fileSystemName == "vfat" || seen.fileSystemName == "exfat") {
        return FatKind::Fat;
    }
    const bool unnamed = seen.fileSystemName.empty();
    return unnamed && (seen.fileSystemType == kFatMagic || seen.fileSystemType == kExfatMagic)
               ? FatKind::Fat
               : FatKind::NotFat;
}

FolderRead unreadable(FolderRead::State state, std::string reason) {
    FolderRead read;
    read.state = state;
    read.reason = std::move(reason);
    return read;
}

/// Reads `count` bytes at `offset`, or fewer at the end of the file.
std::size_t readChunk(files::File& file, const fs::path& path, std::uint64_t offset,
                      std::uint8_t* into) {
    std::size_t got = 0;
    if (const auto error = file.readAt(offset, into, kChunk, got)) {
        fail(ErrorId::CannotLookUpFile, path, error);
    }
    return got;
}

class SystemDriveFiles : public DriveFiles {
public:
    FolderRead readFolder(const fs::path& folder) const override {
        auto& system = files::fileSystem();
        files::FileInfo seen;
        if (const auto error = system.info(folder, seen)) {
            return unreadable(FolderRead::State::Unreadable, error.message());
        }
        if (seen.type == EntryType::Missing) {
            return unreadable(FolderRead::State::Missing, "no such folder");
        }
        if (seen.type != EntryType::Folder) {
            return unreadable(FolderRead::State::NotAFolder, seen.type == EntryType::Regular
                                                                 ? "it is a file, not a folder"
                                                                 : "it is not a folder");
        }
        std::vector<files::FolderEntry> entries;
        if (const auto error = system.listEntries(folder, entries)) {
            return unreadable(FolderRead::State::Unreadable, error.message());
        }
        FolderRead read;
        read.fileNames.reserve(entries.size());
        for (files::FolderEntry& entry : entries) {
            if (entry.type == EntryType::Link) {
                files::FileInfo target;
                entry.type =
                    system.info(folder / entry.name, target) ? EntryType::Other : target.type;
            }
            if (entry.type == EntryType::Regular) {
                read.fileNames.push_back(std::move(entry.name));
            }
        }
        return read;
    }

    std::uint64_t fileSize(const fs::path& path) const override {
        files::FileInfo seen;
        if (const auto error = files::fileSystem().info(path, seen)) {
            fail(ErrorId::CannotLookUpFile, path, error);
        }
        return seen.size;
    }

    bool sameContent(const fs::path& a, const fs::path& b) const override {
        if (fileSize(a) != fileSize(b)) {
            return false;
        }
        std::error_code error;
        const auto left = files::fileSystem().open(a, files::OpenMode::Read, error);
        if (!left) {
            fail(ErrorId::CannotCompareFiles, a, error, {b.u8string()});
        }
        const auto right = files::fileSystem().open(b, files::OpenMode::Read, error);
        if (!right) {
            fail(ErrorId::CannotCompareFiles, b, error, {a.u8string()});
        }
        std::array<std::uint8_t, kChunk> one{};
        std::array<std::uint8_t, kChunk> other{};
        for (std::uint64_t offset = 0;; offset += kChunk) {
            const std::size_t got = readChunk(*left, a, offset, one.data());
            const std::size_t gotOther = readChunk(*right, b, offset, other.data());
            if (got != gotOther || std::memcmp(one.data(), other.data(), got) != 0) {
                return false;
            }
            if (got < kChunk) {
                return true;
            }
        }
    }

    DiskSpace spaceOf(const fs::path& folder) const override {
        files::SpaceInfo seen;
        if (const auto error = files::fileSystem().space(folder, seen)) {
            fail(ErrorId::CannotMeasureFreeSpace, folder, error);
        }
        DiskSpace space;
        space.blockSize = seen.blockSize > 0 ? seen.blockSize : 1;
        space.freeBytes = seen.availableBytes();
        space.totalBytes = seen.totalBlocks * seen.blockSize;
        space.fat = fatKindOf(seen);
        if (seen.fileSystemType == kFatMagic && isFileSystemRoot(folder)) {
            space.rootEntries = fatFixedRootEntries(space.totalBytes);
            std::vector<std::string> names;
            files::fileSystem().list(folder, names);
            for (const std::string& name : names) {
                space.rootEntriesTaken += fatEntriesOf(name);
            }
        }
        return space;
    }

    /// A name that is no symbolic link stays where it is without being
    /// opened; a link is opened as the copy would open it.
    bool staysInside(const fs::path& folder, const std::string& name) const override {
        files::FileInfo seen;
        if (!files::fileSystem().linkInfo(folder / name, seen) && seen.type == EntryType::Regular) {
            return true;
        }
        std::error_code error;
        files::fileSystem().openBeneath(folder, name, error);
        return error != std::errc::cross_device_link;
    }

    void copyFile(const fs::path& folder, const std::string& name,
                  const fs::path& target) const override {
        const fs::path source = folder / name;
        std::error_code openError;
        const auto input = files::fileSystem().openBeneath(folder, name, openError);
        if (!input) {
            fail(ErrorId::CannotCopyFile, target,
                 openError == std::errc::cross_device_link
                     ? "it is a symbolic link that leads out of its drive folder"
                     : openError.message(),
                 {source.u8string()});
        }
        files::FileInfo seen;
        if (const auto infoError = input->info(seen)) {
            fail(ErrorId::CannotCopyFile, target, infoError.message(), {source.u8string()});
        }
        try {
            requireNoUpsFileAt(target, {}, kCopyRefusal);
            const auto copyInto = [&](files::File& output) {
                std::array<std::uint8_t, kChunk> buffer{};
                for (std::uint64_t offset = 0;; offset += kChunk) {
                    const std::size_t got = readChunk(*input, source, offset, buffer.data());
                    if (const auto writeError = output.writeAt(offset, buffer.data(), got)) {
                        throw ReplaceError(ReplaceError::Step::Write, writeError.message());
                    }
                    if (got < kChunk) {
                        break;
                    }
                }
                // a link to a UPS file planted meanwhile is not replaced
                requireNoUpsFileAt(target, {}, kCopyRefusal);
            };
            replaceFileCopying(target, seen.permissions, copyInto, FolderFlush::ByCaller);
        } catch (const ReplaceError& error) {
            std::string reason = error.what();
            if (!error.leftBehind().empty()) {
                reason += "; the unfinished copy " + error.leftBehind();
            }
            throw DriveError(ErrorId::CannotCopyFile,
                             ErrorArgs{target.u8string(), {}, reason, {source.u8string()}});
        } catch (const Error& error) {
            throw DriveError(ErrorId::CannotCopyFile,
                             ErrorArgs{target.u8string(), {}, error.what(), {source.u8string()}});
        }
    }
};

} // namespace

void DriveFiles::flushCopies(const fs::path& folder) const {
    if (const auto error = flushSavedNames(folder)) {
        fail(ErrorId::CopiesNotFlushed, folder, error);
    }
}

const DriveFiles& systemDriveFiles() {
    static const SystemDriveFiles files;
    return files;
}

} // namespace relinkor
