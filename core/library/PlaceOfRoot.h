#pragma once
// Where a root lies now: on its disk, mounted where it was or elsewhere, or
// nowhere (its disk is not mounted or not recognised: offline).

#include "core/library/LibraryRoots.h"
#include "core/library/VolumeIdentity.h"

#include <filesystem>
#include <string>
#include <vector>

namespace relinkor::library {

struct RootPlace {
    bool online = false;
    std::filesystem::path path; // where the root's folder is now
    std::string fileSystemType; // of its disk
    std::string volumeKey;      // the disk's identity as mounted now
};

/// The place of `root` among the `mounted` volumes, each recognised among
/// the `known` ones: online where its own disk holds the root's path, or
/// where that disk is mounted now.
RootPlace placeOfRoot(const Root& root, const std::vector<MountedVolume>& mounted,
                      const std::vector<KnownVolume>& known);

} // namespace relinkor::library
