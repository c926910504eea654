/*
 * Picks a base folder from two values the caller passes in; it reads no environment itself and
 * does not check that the folder exists.
 */
#include "core/files/UserFolders.h"

namespace fs = std::filesystem;

namespace relinkor::files {
namespace {

std::optional<fs::path> homeOf(const char* variable, const char* home, const fs::path& below) {
    // An empty or relative value falls through to `home`: "data" with home "/home/u" gives
    // "/home/u/.local/share" for the data folder.
    if (variable != nullptr && fs::path(variable).is_absolute()) {
        return fs::path(variable);
    }
    if (home != nullptr && *home != '\0') {
        return fs::path(home) / below;
    }
    return std::nullopt;
}

} // namespace

std::optional<fs::path> dataHomeOf(const char* xdgDataHome, const char* home) {
    return homeOf(xdgDataHome, home, fs::path(".local") / "share");
}

std::optional<fs::path> configHomeOf(const char* xdgConfigHome, const char* home) {
    return homeOf(xdgConfigHome, home, ".config");
}

} // namespace relinkor::files
