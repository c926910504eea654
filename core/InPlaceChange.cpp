/*
 * Changes a UPS file in place, in an order that puts whatever can fail early ahead of the first
 * write. The file is opened and read through one handle, the planner sees the bytes just read, the
 * plan is checked against the file's length, and the backup is saved from those same bytes. Only
 * then are the patches written, synced and closed. Errors up to that point leave the file as it
 * was; later ones tell whether some bytes had already been written.
 */
#include "core/InPlaceChange.h"

#include "core/BackupStore.h"
#include "core/FileAccess.h"
#include "core/UpsError.h"
#include "core/UpsFile.h"
#include "core/UpsLayout.h"
#include "core/UpsParser.h"

#include <stdexcept>

namespace relinkor {

namespace L = layout;
namespace fs = std::filesystem;

namespace {

std::vector<ByteChange> changesOf(const std::vector<std::uint8_t>& file,
                                  const std::vector<BytePatch>& patches) {
    std::vector<ByteChange> changes;
    // Patches are applied to a working copy, so a second patch at the same offset is compared with
    // what the first one left. If a byte holds 5 and is patched to 7 and then back to 5, two
    // changes are recorded: 5 to 7 and 7 to 5.
    std::vector<std::uint8_t> now = file;
    for (const auto& patch : patches) {
        // Checked for the whole plan before the backup and the first write, because writing past
        // the end would make the file longer.
        if (patch.offset >= now.size()) {
            throw std::out_of_range("a change planned a byte past the end of the file");
        }
        if (now[patch.offset] != patch.value) {
            changes.push_back({patch.offset, now[patch.offset], patch.value});
            now[patch.offset] = patch.value;
        }
    }
    return changes;
}

fs::path saveBackup(const BackupStore& backups, const fs::path& path,
                    const std::vector<std::uint8_t>& bytes) {
    // Whatever kind of UpsError the store throws becomes NoBackup, with its own message kept, so
    // callers can tell a failed copy from a failed write.
    try {
        return backups.save(path, bytes).path;
    } catch (const UpsError& error) {
        throw UpsError(UpsError::Kind::NoBackup, std::string(error.what()) +
                                                     " Nothing was written.");
    }
}

void writePatches(detail::StdioFile& file, const std::string& name,
                  const std::vector<BytePatch>& patches) {
    std::size_t written = 0;
    // Both paths throw, so a failed patch is never counted in written. Until one patch has
    // succeeded, a write or sync error can say that nothing was written; after that the file may
    // hold a mix of old and new bytes.
    auto fail = [&](const std::string& what) {
        const std::string reason = detail::systemReason();
        if (written == 0 && what != "close") {
            throw UpsError(UpsError::Kind::Io,
                           "Cannot write " + name + ": " + reason + ". Nothing was written.");
        }
        throw UpsError(UpsError::Kind::PartlyWritten,
                       "Cannot write " + name + ": " + reason +
                           ". The file may be partly changed; check it against your copy.");
    };
    for (const auto& patch : patches) {
        if (std::fseek(file.get(), static_cast<long>(patch.offset), SEEK_SET) != 0 ||
            std::fputc(patch.value, file.get()) == EOF) {
            fail("write");
        }
        ++written;
    }
    if (!detail::syncToDisk(file)) {
        fail("sync");
    }
    if (!file.close()) {
        fail("close");
    }
}

} // namespace

namespace detail {

std::vector<std::uint8_t> readCheckedUpsFile(StdioFile& file, const fs::path& path) {
    const std::string name = displayName(path);
    auto bytes = readToEnd(file, name);
    // The signature is tested before the length, so a short file of another type is reported as
    // not a UPS file rather than as an incomplete one.
    if (!hasUpsSignature(bytes.data(), bytes.size())) {
        throw UpsError(UpsError::Kind::NotUpsFile,
                       name + " is no longer a Zarnu UPS-file. Nothing was written.");
    }
    if (bytes.size() < L::kMinimumFileSize) {
        throw UpsError(UpsError::Kind::Incomplete,
                       name + " is an incomplete UPS file: it holds " +
                           std::to_string(bytes.size()) + " bytes, a complete one at least " +
                           std::to_string(L::kMinimumFileSize) + ". Nothing was written.");
    }
    return bytes;
}

} // namespace detail

ChangeResult changeInPlace(const fs::path& path, const ChangePlanner& plan,
                           const BackupStore* backups) {
    const std::string name = displayName(path);
    detail::requireRegularFileOrMissing(path);
    // "r+b" never creates a file and never truncates one.
    detail::StdioFile file(path, "r+b");
    // A missing file also ends here, since this mode does not create one.
    if (!file) {
        throw UpsError(UpsError::Kind::Io, "Cannot open " + name + " for writing: " +
                                               detail::systemReason() + ". Nothing was written.");
    }
    // Unbuffered (set before any other use of the stream), so that a write
    // that fails is reported at its own byte and only bytes that reached the
    // file are counted as written.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    const auto bytes = detail::readCheckedUpsFile(file, path);
    const auto patches = plan(bytes);
    ChangeResult result;
    // The result lists only bytes whose value changes; patches that repeat the present value are
    // still written below.
    result.changes = changesOf(bytes, patches);
    if (backups != nullptr) {
        // The copy is the file exactly as this change starts from.
        result.backup = saveBackup(*backups, path, bytes);
    }
    writePatches(file, name, patches);
    return result;
}

} // namespace relinkor
