/*
 * Answers whether a folder is a mount point by looking for its path among those in the mount
 * table's text. The table is fetched through the file layer, cut into lines and fields, and the
 * mount point field of each is unescaped. The folder asked about is first made absolute and its
 * links are followed, because the paths are then compared as they stand.
 */
#include "core/files/MountPoint.h"

#include "core/files/FileSystem.h"

#include <sstream>
#include <system_error>
#include <vector>

namespace relinkor::files {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMountPointField = 4; // counted from 0

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

/// A field of the table with its escapes ("\040" for a space) undone.
std::string unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) &&
            isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            // Three octal digits make one byte: "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space.
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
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
    // Follows links in the part of the path that exists and keeps the rest, so a missing folder
    // still gets a path; on failure only the text is tidied.
    const fs::path canonical = fs::weakly_canonical(base, ec);
    fs::path path = ec ? base.lexically_normal() : canonical;
    // "/media/zip/" and "/media/zip" name one folder.
    if (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path();
    }
    return path;
}

} // namespace

std::vector<fs::path> mountPointsOf(const std::string& mountTable) {
    std::vector<fs::path> points;
    std::istringstream lines(mountTable);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string field;
        std::size_t index = 0;
        // The read comes before the index test, so in "36 35 8:1 / /mnt/fd" four fields are
        // counted and the loop stops with "/mnt/fd" in hand.
        while (fields >> field && index < kMountPointField) {
            ++index;
        }
        if (index == kMountPointField && !field.empty()) {
            points.emplace_back(unescaped(field));
        }
    }
    return points;
}

std::optional<bool> isMountPoint(const fs::path& folder) {
    std::string table;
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
