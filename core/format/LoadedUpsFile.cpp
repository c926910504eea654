/*
 * Loads a UPS file and digests it from one read, so that data and digest describe the same bytes.
 * The file is opened under the shared lock, read and closed, and only then parsed and digested.
 */
#include "core/format/LoadedUpsFile.h"

#include "core/files/FileAccess.h"
#include "core/format/LockedRead.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"

#include <algorithm>

namespace relinkor {

namespace {

/// The whole file when the program reads it whole, else its fields only.
std::vector<std::uint8_t> readForDigest(files::File& file, const std::string& name, bool& whole) {
    try {
        whole = true;
        return files::readWhole(file, name);
    } catch (const FileError& error) {
        // Only an oversized file falls back to its fields; other failures go on to the caller.
        if (error.id() != ErrorId::TooLarge) {
            throw;
        }
    }
    whole = false;
    return files::readBytes(file, name, 0, layout::kMinimumFileSize);
}

} // namespace

LoadedUpsFile loadUpsFileWithDigest(const std::filesystem::path& path,
                                    std::chrono::milliseconds lockWait) {
    const std::string name = displayName(path);
    bool whole = false;
    const auto file = openLockedForReading(path, lockWait);
    const auto bytes = asUpsError([&] {
        auto read = readForDigest(*file, name, whole);
        file->close(); // read only: nothing a failed close could lose
        return read;
    });
    LoadedUpsFile loaded;
    // The size is capped so that whole and partial reads give the parser the same range; a shorter
    // file keeps its real size.
    loaded.data =
        parseUpsData(bytes.data(), std::min(bytes.size(), layout::kMinimumFileSize), name);
    if (whole) {
        loaded.digest = Digest::of(bytes);
    }
    return loaded;
}

} // namespace relinkor
