// The drive files of the system, over the file layer (core/files): its
// listing of a folder, its look-ups, its free space and its replace-whole
// save.
#include "core/drives/DriveError.h"
#include "core/drives/DriveFiles.h"
#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsFileGuard.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace relinkor {

namespace fs = std::filesystem;
using files::EntryType;

namespace {

// Read only by number: vfat and msdos share this value, so it cannot tell the two apart; only the
// mount table's name can.
constexpr std::uintmax_t kFatMagic = 0x4d44;       // MSDOS_SUPER_MAGIC: vfat and msdos
constexpr std::uintmax_t kExfatMagic = 0x2011BAB0; // EXFAT_SUPER_MAGIC
// Both the step of every read and the size of the buffers, which live on the stack: sameContent
// holds two, 128 KiB together. The loops take a read shorter than this as the end of the file.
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
    // A folder is a root when its parent lies on another device, as a mount point's does, or when
    // ".." leads back to the folder itself, as at "/". A folder inside a mounted disk shares the
    // device but not the inode, so it is none. A failed look-up answers false, and spaceOf then
    // counts no root entries.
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
    // The name goes first because it alone can yield Msdos. The number is asked only when there is
    // no name; a disk with some other name is NotFat whatever its number.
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

// Carries a failure back as a value with no file names, so that readFolder reports a bad folder
// through its state instead of throwing.
FolderRead unreadable(FolderRead::State state, std::string reason) {
    FolderRead read;
    read.state = state;
    read.reason = std::move(reason);
    return read;
}

/// Reads `count` bytes at `offset`, or fewer at the end of the file.
std::size_t readChunk(files::File& file, const fs::path& path, std::uint64_t offset,
                      std::uint8_t* into) {
    // `into` must have room for kChunk bytes. A count below kChunk tells the caller that the file
    // ended; a read error throws, so it cannot be mistaken for the end.
    std::size_t got = 0;
    if (const auto error = file.readAt(offset, into, kChunk, got)) {
        fail(ErrorId::CannotLookUpFile, path, error);
    }
    return got;
}

/// The CannotCopyFile of the copy of `order` that stopped with `stop`: a
/// ReplaceError or another Error.
DriveError copyFailure(const CopyOrder& order, const std::exception_ptr& stop) {
    // Rethrows the stored exception to read its text by type. `stop` must not be null, which
    // place() in copyFiles checks first, and an exception of a type not caught here passes on to
    // the caller.
    std::string reason;
    try {
        std::rethrow_exception(stop);
    } catch (const ReplaceError& error) {
        reason = error.what();
        if (!error.leftBehind().empty()) {
            reason += "; the unfinished copy " + error.leftBehind();
        }
    } catch (const Error& error) {
        reason = error.what();
    }
    return DriveError(
        ErrorId::CannotCopyFile,
        ErrorArgs{order.target.u8string(), {}, reason, {(order.folder / order.name).u8string()}});
}

/// Refuses to give a copy the name `target` when it names a UPS file, or
/// anything at all: collect puts a copy only where nothing is.
void requireFreeName(const fs::path& target) {
    // a link to a UPS file planted meanwhile is not replaced
    requireNoUpsFileAt(target, {}, kCopyRefusal);
    // Asks about the name itself, not what a link points to, so a link whose target is gone still
    // counts as taken. A look-up that fails refuses the name too, since nothing then shows that it
    // is free.
    files::FileInfo there;
    if (const auto error = files::fileSystem().linkInfo(target, there)) {
        throw ReplaceError(ReplaceError::Step::Rename, error.message());
    }
    if (there.type != EntryType::Missing) {
        throw ReplaceError(ReplaceError::Step::Rename,
                           "a file of that name appeared meanwhile; it is kept");
    }
}

/// Writes the copy of `order` into `batch`, opening its source once; why
/// not, when it could not.
std::optional<DriveError> writeAside(CopyBatch& batch, const CopyOrder& order) {
    // Used for messages only. The opening takes folder and name apart, so that openBeneath can
    // refuse a link that leads out of the folder; opening this joined path would lose that check.
    const fs::path source = order.folder / order.name;
    std::error_code error;
    const auto input = files::fileSystem().openBeneath(order.folder, order.name, error);
    if (!input) {
        return DriveError(ErrorId::CannotCopyFile,
                          ErrorArgs{order.target.u8string(),
                                    {},
                                    error == std::errc::cross_device_link
                                        ? "it is a symbolic link that leads out of its drive folder"
                                        : error.message(),
                                    {source.u8string()}});
    }
    // Asked of the open file rather than of its path, so the permissions given to the copy belong
    // to the very file whose bytes are read.
    files::FileInfo seen;
    if (const auto infoError = input->info(seen)) {
        return DriveError(
            ErrorId::CannotCopyFile,
            ErrorArgs{order.target.u8string(), {}, infoError.message(), {source.u8string()}});
    }
    try {
        requireNoUpsFileAt(order.target, {}, kCopyRefusal);
        const auto copyInto = [&](files::File& output) {
            std::array<std::uint8_t, kChunk> buffer{};
            // A source of 150000 bytes is written as 65536, 65536 and 18928 bytes at offsets 0,
            // 65536 and 131072; the short third read ends the loop. A source of exactly 65536
            // bytes needs a second read, which gets 0 bytes.
            for (std::uint64_t offset = 0;; offset += kChunk) {
                const std::size_t got = readChunk(*input, source, offset, buffer.data());
                if (const auto writeError = output.writeAt(offset, buffer.data(), got)) {
                    throw ReplaceError(ReplaceError::Step::Write, writeError.message());
                }
                if (got < kChunk) {
                    break;
                }
            }
        };
        const fs::path target = order.target;
        // copyInto refers to locals of this function, so it may run only during this call. The
        // name check may run later, when the batch is placed, and therefore holds its own copy of
        // the target.
        batch.add(target, seen.permissions, copyInto, [target] { requireFreeName(target); });
    } catch (const Error&) {
        return copyFailure(order, std::current_exception());
    } catch (const ReplaceError&) {
        return copyFailure(order, std::current_exception());
    }
    return std::nullopt;
}

// Keeps no state of its own: each method goes through files::fileSystem(), so one shared const
// object serves all callers. Failures of readFolder and copyFiles come back as values, while
// fileSize, sameContent and spaceOf throw DriveError.
class SystemDriveFiles : public DriveFiles {
public:
    FolderRead readFolder(const fs::path& folder) const override {
        auto& system = files::fileSystem();
        files::FileInfo seen;
        if (const auto error = system.info(folder, seen)) {
            return unreadable(FolderRead::State::Unreadable, error.message());
        }
        // A missing folder is not an error of the look-up but a type it reports, so it needs its
        // own test after the error's.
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
            // A link counts as what it points to, so a link to a regular file is listed under the
            // link's own name. One whose target cannot be looked up becomes Other and is left out,
            // as folders are.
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
        // Files of different sizes are told apart without opening either.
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
            // The counts are compared first, so memcmp looks only at bytes both reads filled. They
            // can differ although the sizes matched, when a file changes between the two steps.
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
        // Never 0, so that sizes can be divided by it or rounded up to it. The total below uses
        // the size as reported.
        space.blockSize = seen.blockSize > 0 ? seen.blockSize : 1;
        space.freeBytes = seen.availableBytes();
        space.totalBytes = seen.totalBlocks * seen.blockSize;
        space.fat = fatKindOf(seen);
        // Only the root folder of an older FAT disk has a fixed number of entries, so a subfolder
        // is not measured this way, nor is exFAT, whose number differs.
        if (seen.fileSystemType == kFatMagic && isFileSystemRoot(folder)) {
            space.rootEntries = fatFixedRootEntries(space.totalBytes);
            std::vector<std::string> names;
            files::fileSystem().list(folder, names);
            // A long name takes several directory entries on FAT, so the entries are summed name
            // by name instead of counting the files.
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
        // Only a link that leads out answers false. Any other failure to open, such as a missing
        // file, answers true here and is left for the copy to report.
        return error != std::errc::cross_device_link;
    }

    std::vector<std::optional<DriveError>> copyFiles(const std::vector<CopyOrder>& orders,
                                                     std::size_t aside) const override {
        std::vector<std::optional<DriveError>> outcomes(orders.size());
        CopyBatch batch;
        std::vector<std::size_t> waiting; // the orders of the copies in the batch, in turn
        // Places the waiting copies and records each failure under its order. The batch numbers
        // its results by its own copies, not by the orders: if order 1 of 0 to 2 could not be
        // written, `waiting` is {0, 2} and result 1 belongs to order 2. Both must be emptied
        // together, or later results would land on the wrong orders.
        const auto place = [&] {
            const std::vector<std::exception_ptr> placed = batch.place();
            for (std::size_t at = 0; at < placed.size(); ++at) {
                if (placed[at]) {
                    outcomes[waiting[at]] = copyFailure(orders[waiting[at]], placed[at]);
                }
            }
            waiting.clear();
        };
        for (std::size_t at = 0; at < orders.size(); ++at) {
            outcomes[at] = writeAside(batch, orders[at]);
            if (!outcomes[at]) {
                waiting.push_back(at);
            }
            // `aside` limits how many finished copies wait before they are placed; 0 counts as 1,
            // which places each copy as soon as it is written.
            if (batch.waiting() >= std::max<std::size_t>(aside, 1)) {
                place();
            }
        }
        // Places the last group, which may be smaller than `aside`.
        place();
        return outcomes;
    }
};

} // namespace

// copyFiles does not call this, so a caller that needs the new names to be on the disk asks for it
// after the copies are placed.
void DriveFiles::flushCopies(const fs::path& folder) const {
    if (const auto error = flushSavedNames(folder)) {
        fail(ErrorId::CopiesNotFlushed, folder, error);
    }
}

const DriveFiles& systemDriveFiles() {
    // Built at the first call, which the language makes thread-safe, and kept until the program
    // ends, so callers may hold the reference.
    static const SystemDriveFiles files;
    return files;
}

} // namespace relinkor
