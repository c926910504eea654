#pragma once
// Where a root lies now, as the scan needs it: on its disk, mounted where it
// was or elsewhere, or nowhere (its disk is not mounted, not recognised, or
// its mount point now lies on another disk: offline). The decision is
// VolumeIdentity's placeOfRoot; this adds what the scan reads of the disk.

#include "core/library/LibraryRoots.h"
#include "core/library/VolumeIdentity.h"

#include <filesystem>
#include <string>
#include <vector>

namespace relinkor::library {

struct ScanPlace {
    bool online = false;
    std::filesystem::path path; // where the root's folder is now
    std::string fileSystemType; // of its disk
    std::string volumeKey;      // the disk's identity as mounted now
};

/// The place of `root` among the `mounted` volumes, each recognised among
/// the `known` ones.
ScanPlace scanPlaceOf(const Root& root, const std::vector<MountedVolume>& mounted,
                      const std::vector<KnownVolume>& known);

} // namespace relinkor::library
