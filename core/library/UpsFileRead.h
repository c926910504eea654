#pragma once
// One UPS file read by a scan: opened within its folder (read-only, no link
// followed), its shared lock tried once without waiting, read whole, looked
// at again to see that it did not change meanwhile, parsed and hashed.

#include "core/files/Digest.h"
#include "core/files/FileSystem.h"
#include "core/format/UpsData.h"
#include "core/library/FileState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor::library {

/// Why a file is in the state it was found in, as the database keeps it.
struct FileReading {
    FileState state = FileState::Unreadable;
    std::string reason;   // empty for Present
    files::FileInfo info; // what the open file was as it was read
    std::uint64_t length = 0;
    Digest sha256;
    std::optional<UpsData> data; // for Present only
};

/// Reads the file `name` of `folder`, which the walk saw as `seen`.
/// `buffer` is reused from file to file. Throws nothing for a file's own
/// failures: they are its state.
FileReading readUpsFile(files::Folder& folder, const std::string& name, const files::FileInfo& seen,
                        std::vector<std::uint8_t>& buffer);

} // namespace relinkor::library
