#pragma once
// When a scan reads a file again: only when what a look-up tells of it
// differs from what the library noted when it last read it (size, mtime,
// ctime, inode), or when that read came too soon after a change for the
// file system's clock to tell a later change apart.

#include "core/files/FileSystem.h"

#include <cstdint>
#include <string_view>

namespace relinkor::library {

/// What the library noted of a file when it last read it.
struct NotedStats {
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::int64_t inode = 0;
};

/// Whether a file system keeps a file's inode number and ctime across
/// mounts: FAT and exFAT make them up at each mount, so there size and mtime
/// alone tell a change.
bool keepsInodes(std::string_view fileSystemType);

/// The step of a file system's modification times: 2 s on FAT and exFAT,
/// taken as 1 s elsewhere (a change within one tick of the clock leaves
/// the time as it was).
std::int64_t timestampStepNs(std::string_view fileSystemType);

/// Whether `seen` tells the same file as `noted`.
bool unchangedSince(const NotedStats& noted, const files::FileInfo& seen,
                    std::string_view fileSystemType);

/// Whether a file whose mtime is `modifiedNs`, read at `readAtNs`, must be
/// read again at the next scan: its mtime lies within one step of the read.
bool readTooSoon(std::int64_t modifiedNs, std::int64_t readAtNs, std::string_view fileSystemType);

} // namespace relinkor::library
