#include "core/files/MountTable.h"

#include <gtest/gtest.h>

namespace relinkor::files {
namespace {

constexpr const char* kMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "35 22 8:17 / /media/floppy rw,nosuid master:2 - vfat /dev/sdb1 rw,fmask=0022\n"
    "36 22 8:33 / /media/old rw - msdos /dev/sdc1 rw\n"
    "37 22 8:33 /sub /media/again rw - msdos /dev/sdc1 rw\n"
    "38 22 0:45 / /media/card rw shared:7 master:3 - exfat /dev/mmcblk0p1 rw\n";

TEST(MountTable, NamesTheFileSystemOfADevice) {
    struct Case {
        const char* name;
        unsigned major;
        unsigned minor;
        std::string type;
    };
    const Case cases[] = {
        {"root", 8, 1, "ext4"},
        {"floppy with optional fields", 8, 17, "vfat"},
        {"mounted twice", 8, 33, "msdos"},
        {"two optional fields", 0, 45, "exfat"},
        {"not mounted", 8, 49, ""},
        {"minor is not a prefix", 8, 3, ""},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(mountedFileSystemType(kMountInfo, row.major, row.minor), row.type) << row.name;
    }
}

} // namespace
} // namespace relinkor::files
