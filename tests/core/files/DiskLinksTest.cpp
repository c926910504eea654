// The udev disk links: a file system's UUID and label by the device a mount
// names, read through the file layer.

#include "core/files/DiskLinks.h"

#include "tests/support/FakeDisks.h"

#include <gtest/gtest.h>

namespace relinkor::files {
namespace {

TEST(DiskLinks, NameTheFileSystemOfAMountsSource) {
    testing::FakeDisks disks;
    // Relative targets count from the folder that holds the link, so ../../sdb1 climbs out of
    // /dev/disk/by-uuid to /dev/sdb1.
    disks.byUuid = {{{"4A1B-22C0", "../../sdb1"}, {"c0ffee-ext4", "/dev/nvme0n1p2"}}};
    disks.byLabel = {{{"MY\\x20GIGS", "../../sdb1"}, {"BACK\\x2fUP", "../../dm-0"}}};
    struct Case {
        const char* name;
        const char* source;
        DiskNames names;
    };
    const Case cases[] = {
        {"a link up two folders, a label with a space", "/dev/sdb1", {"4A1B-22C0", "MY GIGS"}},
        {"an absolute link", "/dev/nvme0n1p2", {"c0ffee-ext4", ""}},
        {"a source spelled with dots", "/dev/./disk/../sdb1", {"4A1B-22C0", "MY GIGS"}},
        {"a label with a slash, no uuid", "/dev/dm-0", {"", "BACK/UP"}},
        {"a device without links", "/dev/sdz9", {"", ""}},
        {"no device", "tmpfs", {"", ""}},
    };
    // Reads the links once, after the fake disks are filled, and answers every row from that.
    // Sources are compared as normalised paths: /dev/./disk/../sdb1 is looked up as /dev/sdb1.
    const DiskLinks links = DiskLinks::read();
    for (const Case& row : cases) {
        const DiskNames names = links.of(row.source);
        EXPECT_EQ(names.uuid, row.names.uuid) << row.name;
        EXPECT_EQ(names.label, row.names.label) << row.name;
    }
}

TEST(DiskLinks, AreNoneWithoutTheFolders) {
    testing::FakeDisks disks; // a container: no /dev/disk
    EXPECT_EQ(DiskLinks::read().of("/dev/sdb1").uuid, "");
}

// An escape is \x and two hex digits of either case. One with other letters (\xZZ) or cut short at
// the end (\x2) stays as it is written.
TEST(DiskLinks, UndoUdevsEscapes) {
    EXPECT_EQ(udevUnescaped("MY\\x20GIGS"), "MY GIGS");
    EXPECT_EQ(udevUnescaped("a\\x5cb\\x2F"), "a\\b/");
    EXPECT_EQ(udevUnescaped("not\\xZZ\\x2"), "not\\xZZ\\x2");
}

} // namespace
} // namespace relinkor::files
