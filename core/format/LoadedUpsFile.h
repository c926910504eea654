#pragma once
// A load of the open file together with the digest of the whole file it was
// read from, from one read: what a window compares the file on disk with to
// tell another program's change from its own (the history and the backup
// store keep whole-file digests too).

#include "core/files/Digest.h"
#include "core/format/UpsData.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace relinkor {

struct LoadedUpsFile {
    UpsData data;
    /// The whole file's digest; nothing for a file longer than
    /// files::kLargestWholeRead, of which only the fields were read.
    std::optional<Digest> digest;
};

/// Reads the file once under the shared lock (waiting at most `lockWait`
/// for an edit that holds it, as loadUpsFileLocked) and decodes it, as
/// loadUpsFile does, and digests everything it read when that is the whole
/// file. Throws UpsError as loadUpsFileLocked.
LoadedUpsFile loadUpsFileWithDigest(const std::filesystem::path& path,
                                    std::chrono::milliseconds lockWait);

} // namespace relinkor
