/*
 * Turns a root's place into what a scan needs, giving an empty, offline ScanPlace when the root is
 * not online.
 */
#include "core/library/PlaceOfRoot.h"

namespace relinkor::library {

ScanPlace scanPlaceOf(const Root& root, const std::vector<MountedVolume>& mounted,
                      const std::vector<KnownVolume>& known) {
    const RootPlace place = placeOfRoot(root.volumeId, root.relPath, root.path, mounted, known);
    if (!place.online()) {
        return {};
    }
    ScanPlace found{true, place.path, {}, {}};
    // When no mounted volume holds the path, the place stays online with type and key empty.
    if (const auto holding = volumeHolding(mounted, place.path)) {
        found.fileSystemType = holding->fsType;
        found.volumeKey = holding->key;
    }
    return found;
}

} // namespace relinkor::library
