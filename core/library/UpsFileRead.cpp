/*
 * Turns one folder entry into a FileReading: the parsed data with its hash and length, or a state
 * and the reason for it. The entry passes through a chain of checks (kind and size, opening, a
 * shared lock, a second look after reading), and the first that fails ends the reading. Only bytes
 * that stayed the same throughout reach the parser, so a half-written file counts as busy and not
 * as damaged.
 */
#include "core/library/UpsFileRead.h"

#include "core/files/FileAccess.h"
#include "core/format/UpsError.h"
#include "core/format/UpsParser.h"

namespace relinkor::library {
namespace {

// Leaves info, length, hash and data at their defaults; a caller that knows the file's info adds
// it afterwards.
FileReading found(FileState state, std::string reason) {
    FileReading reading;
    reading.state = state;
    reading.reason = std::move(reason);
    return reading;
}

/// A regular file of at most kLargestWholeRead bytes, or why not.
std::optional<FileReading> refusal(const files::FileInfo& info) {
    if (info.type != files::EntryType::Regular) {
        return found(FileState::NotUps, "not a regular file (a FIFO, a device or a socket)");
    }
    if (info.size > files::kLargestWholeRead) {
        return found(FileState::NotUps, "larger than " +
                                            std::to_string(files::kLargestWholeRead >> 20) +
                                            " MiB, which no UPS file is");
    }
    return std::nullopt;
}

/// Reads up to one byte more than `expected`, so that a file that grew shows.
std::error_code readAll(files::File& file, std::uint64_t expected,
                        std::vector<std::uint8_t>& buffer, std::size_t& got) {
    // For a file of 100 bytes the buffer holds 101: if 101 arrive, the file grew after its size
    // was taken, and sameAsBefore rejects it.
    buffer.resize(static_cast<std::size_t>(expected) + 1);
    return file.readAt(0, buffer.data(), buffer.size(), got);
}

bool sameAsBefore(const files::FileInfo& before, const files::FileInfo& after, std::size_t got) {
    return got == before.size && after.size == before.size &&
           after.modifiedNs == before.modifiedNs && after.changedNs == before.changedNs;
}

FileReading parsed(const std::vector<std::uint8_t>& buffer, std::size_t got,
                   const std::string& name) {
    try {
        FileReading reading;
        reading.data = parseUpsData(buffer.data(), got, name);
        reading.state = FileState::Present;
        reading.sha256 = Digest::of(buffer.data(), got);
        reading.length = got;
        return reading;
    } catch (const UpsError& error) {
        // A file that ends too early is kept apart from one that is no UPS file at all.
        const bool cut = error.kind() == UpsError::Kind::Incomplete;
        return found(cut ? FileState::Incomplete : FileState::NotUps, error.sentenceWithoutFile());
    }
}

} // namespace

FileReading readUpsFile(files::Folder& folder, const std::string& name, const files::FileInfo& seen,
                        std::vector<std::uint8_t>& buffer) {
    // What the walk saw is tested before opening, since opening a FIFO can wait for a writer.
    if (auto refused = refusal(seen)) {
        refused->info = seen;
        return *refused;
    }
    std::error_code error;
    auto file = folder.openFile(name, error);
    files::FileInfo before;
    if (!file || (error = file->info(before))) {
        return found(FileState::Unreadable, error.message());
    }
    // The name may lead to another file since the walk, so the open file is tested too; this also
    // bounds the buffer that readAll allocates.
    if (auto refused = refusal(before)) {
        refused->info = before;
        return *refused;
    }
    // Only a lock held elsewhere stops the reading; with every other outcome of the attempt it
    // goes on.
    if (file->tryLockShared(error) == files::LockAttempt::Held) {
        auto busy = found(FileState::Busy, "an edit held it");
        busy.info = before;
        return busy;
    }
    std::size_t got = 0;
    files::FileInfo after;
    if ((error = readAll(*file, before.size, buffer, got)) || (error = file->info(after))) {
        return found(FileState::Unreadable, error.message());
    }
    if (!sameAsBefore(before, after, got)) {
        auto busy = found(FileState::Busy, "it changed while it was read");
        busy.info = before;
        return busy;
    }
    FileReading reading = parsed(buffer, got, name);
    reading.info = before;
    return reading;
}

} // namespace relinkor::library
