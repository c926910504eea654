#pragma once
// A UPS file opened for an in-place edit. From the check of its bytes to the
// flush of the last write it is held under an exclusive lock, so that no
// other edit, in this program or another, writes it meanwhile; every write
// lands within the length the check saw; and once written, the file is
// compared with its path, so that an edit never reports success for bytes
// that went into a file the path no longer names.
//
// Use: construct (lock and check), look at bytes() (or readWhole()),
// write(), finish().
// Anything run between the construction and the first write runs under the
// lock, on the bytes that will be written.

#include "core/edit/BytePatch.h"
#include "core/files/FileSystem.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace relinkor {

class LockedUpsFile {
public:
    /// Opens `path` for reading and writing without creating or truncating
    /// it, takes the lock (waiting at most `lockWait` for another holder),
    /// makes sure the path still names the file it locked, and reads and
    /// checks the file. `waiting`, when set, is called once when another
    /// holder has the lock at the first attempt, before the wait for it.
    /// Throws UpsError; nothing has been written then.
    LockedUpsFile(const std::filesystem::path& path, std::chrono::milliseconds lockWait,
                  const std::function<void()>& waiting = {});

    /// The file's bytes as checked: its first kMinimumFileSize bytes.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    /// The whole file as it is now, from its first byte to its last, read
    /// under the lock: the checked bytes and whatever follows them.
    /// Throws UpsError (Io).
    std::vector<std::uint8_t> readWhole();

    /// Whether the checked bytes hold each patch's value at its offset.
    bool holds(const std::vector<BytePatch>& expected) const;

    /// Writes the patches, one write for each run of adjacent planned bytes
    /// (a byte planned twice gets the later value). Before each write it checks on
    /// the open file that the file still has the length it had at the check,
    /// so a file cut short meanwhile is never extended. Throws UpsError: Io
    /// when nothing was written, PartlyWritten after a failed write that
    /// followed others, ChangedDuringEdit for a file cut short.
    void write(const std::vector<BytePatch>& patches);

    /// Flushes the writes to the device, checks that the path still names the
    /// written file with its checked length, and closes it (which releases
    /// the lock). Throws UpsError (ChangedDuringEdit, PartlyWritten, Io).
    void finish();

    /// Bytes written so far.
    std::size_t bytesWritten() const { return written_; }

private:
    files::FileInfo infoOfOpenFile() const;
    files::FileInfo infoOfPath() const;

    void openAndLock(std::chrono::milliseconds lockWait, const std::function<void()>& waiting);
    [[noreturn]] void failWrite(const std::error_code& error, bool closing) const;
    void requireCheckedLength() const;
    void requireSameFileAtPath() const;

    std::filesystem::path path_;
    std::string name_;
    std::unique_ptr<files::File> file_;
    files::FileInfo checked_;
    std::vector<std::uint8_t> bytes_;
    std::size_t written_ = 0;
};

} // namespace relinkor
