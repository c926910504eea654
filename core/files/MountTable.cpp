#include "core/files/MountTable.h"

#include "core/files/FileSystem.h"

#include <algorithm>
#include <sstream>

namespace relinkor::files {

namespace fs = std::filesystem;

namespace {

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

/// A field of the table with its escapes undone: a backslash and three
/// octal digits stand for one byte (space, tab, newline, backslash).
std::string unescaped(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) &&
            isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            text.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                             (field[i + 3] - '0')));
            i += 3;
        } else {
            text.push_back(field[i]);
        }
    }
    return text;
}

} // namespace

fs::path comparablePath(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path(); // "/media/usb/" is "/media/usb"
    }
    return normal;
}

std::vector<fs::path> parseMountPoints(const std::string& table) {
    constexpr int kMountPointField = 5;
    std::vector<fs::path> points;
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string field;
        int number = 0;
        while (number < kMountPointField && fields >> field) {
            ++number;
        }
        if (number == kMountPointField) {
            points.emplace_back(unescaped(field));
        }
    }
    return points;
}

std::vector<fs::path> mountPoints(std::error_code& error) {
    std::string table;
    error = fileSystem().mountTable(table);
    return error ? std::vector<fs::path>{} : parseMountPoints(table);
}

bool listsMountPoint(const std::vector<fs::path>& points, const fs::path& path) {
    const fs::path wanted = comparablePath(path);
    return std::any_of(points.begin(), points.end(),
                       [&](const fs::path& point) { return comparablePath(point) == wanted; });
}

bool isMountPoint(const fs::path& path) {
    std::error_code error;
    return listsMountPoint(mountPoints(error), path);
}

} // namespace relinkor::files
