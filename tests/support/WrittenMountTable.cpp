#include "tests/support/WrittenMountTable.h"

#include <map>
#include <string>

namespace relinkor::testing {

std::error_code WrittenMountTable::mountTable(std::string& text) {
    if (!table) {
        text.clear();
        return std::make_error_code(std::errc::function_not_supported);
    }
    text = *table;
    return {};
}

std::unique_ptr<files::ChangeWatch> WrittenMountTable::watch(std::error_code& error) {
    if (!scriptWatches) {
        return RecordingFileSystem::watch(error);
    }
    error.clear();
    return watches_.make();
}

std::string mountTableLine(const std::string& mountPoint) {
    // Each mount point a disk of its own: a device and a source of its own,
    // the same each time the point is named, so that no two lines read as
    // one disk mounted twice (a bind mount).
    static std::map<std::string, int> disks;
    const int disk = disks.emplace(mountPoint, static_cast<int>(disks.size()) + 1).first->second;
    const std::string number = std::to_string(disk);
    return "36 25 8:" + number + " / " + mountPoint + " rw,relatime shared:1 - vfat /dev/sdb" +
           number + " rw\n";
}

} // namespace relinkor::testing
