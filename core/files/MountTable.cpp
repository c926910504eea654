#include "core/files/MountTable.h"

#include <sstream>

namespace relinkor::files {

std::string mountedFileSystemType(std::string_view mountInfo, unsigned major, unsigned minor) {
    const std::string device = std::to_string(major) + ":" + std::to_string(minor);
    std::istringstream lines{std::string(mountInfo)};
    std::string line;
    std::string type;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id;
        std::string parent;
        std::string numbers;
        if (!(fields >> id >> parent >> numbers) || numbers != device) {
            continue;
        }
        // After the mount's own fields and its optional ones, "-" and the type.
        std::string field;
        while (fields >> field && field != "-") {
        }
        if (field == "-" && fields >> field) {
            type = field;
        }
    }
    return type;
}

} // namespace relinkor::files
