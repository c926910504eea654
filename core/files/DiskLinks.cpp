/*
 * Builds a map from device path to the UUID and label of its file system, out of the symbolic
 * links in two folders. Each link is followed to its device, which becomes the key, and its
 * unescaped name becomes the value. A later look-up follows its own path in the same way, so both
 * sides meet at the same key.
 */
#include "core/files/DiskLinks.h"

#include "core/files/FileSystem.h"

#include <algorithm>
#include <vector>

namespace relinkor::files {

namespace fs = std::filesystem;

namespace {

/// How many links in a row followedLinks follows before it stops: more is a loop.
constexpr int kMostLinksFollowed = 16;

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// Calls `found` with each link of `folder`'s device (followed) and its
/// unescaped name, in the order of the names.
template <typename Found> void readLinks(const fs::path& folder, Found found) {
    std::vector<std::string> names;
    if (fileSystem().list(folder, names)) {
        return;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        found(followedLinks(folder / name), udevUnescaped(name));
    }
}

} // namespace

std::string udevUnescaped(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // All four characters must be there, so i + 3 has to be a valid index. In "a\x20b" the
        // digits give 2 * 16 + 0 = 32, a space; a cut-off "\x2" is copied as it stands.
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            hexValue(name[i + 2]) >= 0 && hexValue(name[i + 3]) >= 0) {
            out += static_cast<char>(hexValue(name[i + 2]) * 16 + hexValue(name[i + 3]));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

fs::path followedLinks(const fs::path& path) {
    fs::path at = path.lexically_normal();
    for (int step = 0; step < kMostLinksFollowed; ++step) {
        FileInfo seen;
        if (fileSystem().linkInfo(at, seen) || seen.type != EntryType::Link) {
            return at;
        }
        fs::path target;
        if (fileSystem().readLink(at, target)) {
            return at;
        }
        // A relative target counts from the folder that holds the link, not from the working
        // directory.
        at = (target.is_absolute() ? target : at.parent_path() / target).lexically_normal();
    }
    return at;
}

DiskLinks DiskLinks::read() {
    DiskLinks links;
    readLinks(fs::path(kDiskLinksByUuid), [&](const fs::path& device, std::string name) {
        // The entry is made on first sight and shared with the label pass below; of two names for
        // one device, the later in sorted order stays.
        links.byDevice_[device].uuid = name;
    });
    readLinks(fs::path(kDiskLinksByLabel), [&](const fs::path& device, std::string name) {
        links.byDevice_[device].label = name;
    });
    return links;
}

DiskNames DiskLinks::of(const fs::path& source) const {
    if (source.empty() || !source.is_absolute()) {
        return {};
    }
    const auto found = byDevice_.find(followedLinks(source));
    return found != byDevice_.end() ? found->second : DiskNames{};
}

} // namespace relinkor::files
