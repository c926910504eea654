#include "core/library/PlaceOfRoot.h"

namespace relinkor::library {
namespace {

RootPlace placeOn(const MountedVolume& volume, const std::filesystem::path& path) {
    return RootPlace{true, path, volume.fsType, volume.key};
}

} // namespace

RootPlace placeOfRoot(const Root& root, const std::vector<MountedVolume>& mounted,
                      const std::vector<KnownVolume>& known) {
    if (const auto holding = volumeHolding(mounted, root.path)) {
        if (recognise(*holding, known).id == root.volumeId) {
            return placeOn(*holding, root.path);
        }
    }
    for (const auto& volume : mounted) {
        if (recognise(volume, known).id == root.volumeId) {
            return placeOn(volume, volume.mountPoint / root.relPath);
        }
    }
    return {};
}

} // namespace relinkor::library
