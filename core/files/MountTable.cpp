/*
 * Parses the mount table's text into entries and answers questions about them. parseMountTable
 * does all the reading of lines; the lists of mount points and the look-up of a device's type are
 * drawn from its entries. Paths are compared in two ways: listsMountPoint tidies both sides as
 * text only, while isMountPoint resolves the folder on the disk and compares it with the table's
 * paths unchanged. The table is fetched anew on each call that needs it, so no state is kept
 * between calls.
 */
#include "core/files/MountTable.h"

#include "core/files/FileSystem.h"

#include <algorithm>
#include <sstream>
#include <system_error>

namespace relinkor::files {

namespace fs = std::filesystem;

namespace {

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

/// A field of the table with its escapes ("\040" for a space) undone.
std::string unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // An escape needs three digits after the backslash, so a cut-off "\04" at the end is
        // copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) &&
            isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            // Skips the digits just used, and the decoded byte is not looked at again: "\134040"
            // becomes the four characters "\040", not a space.
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

fs::path resolved(const fs::path& folder) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    const fs::path base = ec ? folder : absolute;
    const fs::path canonical = fs::weakly_canonical(base, ec);
    fs::path path = ec ? base.lexically_normal() : canonical;
    // "/media/zip/" and "/media/zip" name one folder.
    if (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path();
    }
    return path;
}

} // namespace

std::vector<MountEntry> parseMountTable(std::string_view mountInfo) {
    std::vector<MountEntry> entries;
    std::istringstream lines{std::string(mountInfo)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string parent;
        std::string root;
        std::string point;
        MountEntry entry;
        // A line with fewer than five fields is skipped whole.
        if (!(fields >> entry.mountId >> parent >> entry.device >> root >> point)) {
            continue;
        }
        entry.root = unescaped(root);
        entry.mountPoint = unescaped(point);
        // After the mount's own fields and its optional ones, "-", the type
        // and the source.
        std::string field;
        // The number of optional fields varies, so the "-" is searched for rather than counted to.
        // Without one, the entry is still kept, its type and source empty.
        while (fields >> field && field != "-") {
        }
        if (field == "-") {
            std::string source;
            fields >> entry.type >> source;
            entry.source = unescaped(source);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<fs::path> mountPointsOf(std::string_view mountInfo) {
    std::vector<fs::path> points;
    for (MountEntry& entry : parseMountTable(mountInfo)) {
        points.push_back(std::move(entry.mountPoint));
    }
    return points;
}

std::string mountedFileSystemType(std::string_view mountInfo, unsigned major, unsigned minor) {
    // Built in the table's own form to be compared as text: major 8 and minor 1 give "8:1".
    const std::string device = std::to_string(major) + ":" + std::to_string(minor);
    std::string type;
    for (const MountEntry& entry : parseMountTable(mountInfo)) {
        if (entry.device == device && !entry.type.empty()) {
            // Overwrites an earlier match, so the last mount listed wins; an entry without a type
            // does not erase one already found.
            type = entry.type;
        }
    }
    return type;
}

fs::path comparablePath(const fs::path& path) {
    // Works on the text alone: links are not followed and the path need not exist.
    fs::path normal = path.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path(); // "/media/usb/" is "/media/usb"
    }
    return normal;
}

std::vector<fs::path> mountPoints(std::error_code& error) {
    std::string table;
    error = fileSystem().mountTable(table);
    return error ? std::vector<fs::path>{} : mountPointsOf(table);
}

bool listsMountPoint(const std::vector<fs::path>& points, const fs::path& path) {
    // Both sides get the same tidying, so "/media/usb/" matches a listed "/media/usb".
    const fs::path wanted = comparablePath(path);
    return std::any_of(points.begin(), points.end(),
                       [&](const fs::path& point) { return comparablePath(point) == wanted; });
}

std::optional<bool> isMountPoint(const fs::path& folder) {
    std::string table;
    // A set error code means the table was not read, which is kept apart from false, the folder
    // not being listed.
    if (fileSystem().mountTable(table)) {
        return std::nullopt;
    }
    const fs::path wanted = resolved(folder);
    for (const fs::path& point : mountPointsOf(table)) {
        if (point == wanted) {
            return true;
        }
    }
    return false;
}

} // namespace relinkor::files
