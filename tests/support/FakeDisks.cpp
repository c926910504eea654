/*
 * Answers for paths under /dev from the two link maps and passes the rest to WrittenMountTable;
 * underDev makes that choice first in list, linkInfo and readLink. The free functions write mount
 * lines and label link names in escaped form for a test to fill in.
 */
#include "tests/support/FakeDisks.h"

#include "core/files/DiskLinks.h"

#include <cstdio>

namespace relinkor::testing {

namespace fs = std::filesystem;

namespace {

// Compares whole parts of the normalised path: "/tmp/../dev/sdb1" and "/dev" itself count,
// "/device" does not.
bool underDev(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    auto part = normal.begin();
    return part != normal.end() && *part == "/" && ++part != normal.end() && *part == "dev";
}

// Spaces separate the fields of a mountinfo line, so a raw one would shift those after it: "MY
// GIGS" becomes "MY\040GIGS".
std::string kernelEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
            out += octal;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

const std::string* FakeDisks::linkAt(const fs::path& path) const {
    const fs::path normal = path.lexically_normal();
    const auto in = [&](const Links& links, std::string_view folder) -> const std::string* {
        // Only direct children match. The pointer returned below leads into the map, so it lasts
        // only while that link stays there.
        if (!links || normal.parent_path() != fs::path(folder)) {
            return nullptr;
        }
        const auto found = links->find(normal.filename().string());
        return found != links->end() ? &found->second : nullptr;
    };
    const std::string* link = in(byUuid, files::kDiskLinksByUuid);
    return link != nullptr ? link : in(byLabel, files::kDiskLinksByLabel);
}

std::error_code FakeDisks::list(const fs::path& folder, std::vector<std::string>& names) {
    if (!underDev(folder)) {
        return WrittenMountTable::list(folder, names);
    }
    names.clear();
    const fs::path normal = folder.lexically_normal();
    for (const auto& [links, place] : {std::make_pair(&byUuid, files::kDiskLinksByUuid),
                                       std::make_pair(&byLabel, files::kDiskLinksByLabel)}) {
        // An empty map lists as a folder without names; a missing one falls through to the error.
        if (normal == fs::path(place) && *links) {
            for (const auto& link : **links) {
                names.push_back(link.first);
            }
            return {};
        }
    }
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

std::error_code FakeDisks::linkInfo(const fs::path& path, files::FileInfo& out) {
    if (!underDev(path)) {
        return WrittenMountTable::linkInfo(path, out);
    }
    // An unknown path still returns success, with `out` reset so that nothing from an earlier call
    // remains in it.
    out = files::FileInfo{};
    if (linkAt(path) != nullptr) {
        out.type = files::EntryType::Link;
    }
    return {};
}

std::error_code FakeDisks::readLink(const fs::path& link, fs::path& target) {
    if (!underDev(link)) {
        return WrittenMountTable::readLink(link, target);
    }
    const std::string* held = linkAt(link);
    if (held == nullptr) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    target = *held;
    return {};
}

// `id` serves as mount id and as shared group. Id 36 with the defaults and mount point "/media/MY
// GIGS" gives "36 1 8:17 / /media/MY\040GIGS rw,relatime shared:36 - vfat /dev/sdb1 rw".
std::string mountInfoLine(int id, const MountInfo& mount) {
    return std::to_string(id) + " 1 " + mount.device + " " + kernelEscaped(mount.root) + " " +
           kernelEscaped(mount.mountPoint.string()) + " rw,relatime shared:" + std::to_string(id) +
           " - " + mount.type + " " + kernelEscaped(mount.source) + " rw\n";
}

std::string udevEscaped(const std::string& label) {
    std::string out;
    for (const char c : label) {
        // Without the cast, a signed char would print bytes from 0x80 up as eight hex digits, cut
        // off by the buffer; with it, 0xc3 gives "\xc3".
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || c == '/' || c == '\\' || byte >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace relinkor::testing
