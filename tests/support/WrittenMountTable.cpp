#include "tests/support/WrittenMountTable.h"

namespace relinkor::testing {

std::error_code WrittenMountTable::mountTable(std::string& text) {
    if (!table) {
        text.clear();
        return std::make_error_code(std::errc::function_not_supported);
    }
    text = *table;
    return {};
}

std::string mountTableLine(const std::string& mountPoint) {
    return "36 25 8:1 / " + mountPoint + " rw,relatime shared:1 - vfat /dev/sdb1 rw\n";
}

} // namespace relinkor::testing
