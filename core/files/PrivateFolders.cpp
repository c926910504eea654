/*
 * Climbs from the wanted folder to the nearest existing entry, then creates the missing folders
 * downwards, stopping at the first error.
 */
#include "core/files/PrivateFolders.h"

#include "core/files/FileSystem.h"

#include <vector>

namespace relinkor::files {

std::error_code createPrivateFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing; // the deepest first
    for (std::filesystem::path at = folder;; at = at.parent_path()) {
        FileInfo seen;
        if (const auto error = fileSystem().info(at, seen)) {
            return error;
        }
        // A root or an empty path is its own parent, so the climb ends there even if it is
        // missing.
        if (seen.type != EntryType::Missing || at == at.parent_path()) {
            break;
        }
        missing.push_back(at);
    }
    // With only /a present, /a/b/c gives {/a/b/c, /a/b}; the reverse walk makes /a/b first, as its
    // child needs it.
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (const auto error = fileSystem().createFolder(*at, 0700)) {
            return error;
        }
    }
    return {};
}

} // namespace relinkor::files
