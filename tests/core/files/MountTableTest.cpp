/*
 * Checks how mount table text in the layout of Linux's mountinfo is taken apart, using strings
 * alone, so no real mount matters. One test looks up a file system's type by its device number
 * across a whole table. The other parses single lines and compares the fields of the resulting
 * entry.
 */
#include "core/files/MountTable.h"

#include <gtest/gtest.h>

namespace relinkor::files {
namespace {

// The lines carry none, one or two optional fields before the lone dash, so the type can't be
// found by counting from the start. 8:33 is listed twice, with different roots but the same type.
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
    // Numbers must match in full: 8:3 is not found though 8:33 is there, and 8:1 must not pick up
    // 8:17. A device that isn't listed gives an empty type.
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

TEST(MountTable, ReadsEachMountsNumberRootAndSource) {
    struct Case {
        const char* name;
        const char* line;
        MountEntry entry;
    };
    // Escapes are undone in the root and the source too, so /my\040gigs becomes /my gigs. A line
    // that ends after the type still gives an entry, with an empty source.
    const Case cases[] = {
        {"a whole disk",
         "35 22 8:17 / /media/floppy rw,nosuid master:2 - vfat /dev/sdb1 rw\n",
         {"35", "8:17", "/", "/media/floppy", "vfat", "/dev/sdb1"}},
        {"a bind mount of a folder",
         "37 22 8:33 /gigs/2024 /srv/gigs rw - ext4 /dev/sdc1 rw\n",
         {"37", "8:33", "/gigs/2024", "/srv/gigs", "ext4", "/dev/sdc1"}},
        {"escapes in root and source",
         "40 22 0:52 /my\\040gigs /mnt/x rw - fuse.img /home/u/disk\\040one.img rw\n",
         {"40", "0:52", "/my gigs", "/mnt/x", "fuse.img", "/home/u/disk one.img"}},
        {"no source after the type",
         "41 22 0:53 / /mnt/y rw - tmpfs\n",
         {"41", "0:53", "/", "/mnt/y", "tmpfs", ""}},
    };
    for (const Case& row : cases) {
        const auto entries = parseMountTable(row.line);
        // Ends the test if there isn't exactly one entry, before entries[0] is read.
        ASSERT_EQ(entries.size(), 1u) << row.name;
        EXPECT_EQ(entries[0].mountId, row.entry.mountId) << row.name;
        EXPECT_EQ(entries[0].device, row.entry.device) << row.name;
        EXPECT_EQ(entries[0].root, row.entry.root) << row.name;
        EXPECT_EQ(entries[0].mountPoint, row.entry.mountPoint) << row.name;
        EXPECT_EQ(entries[0].type, row.entry.type) << row.name;
        EXPECT_EQ(entries[0].source, row.entry.source) << row.name;
    }
}

} // namespace
} // namespace relinkor::files
