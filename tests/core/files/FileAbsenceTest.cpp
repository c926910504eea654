// Telling a removed file from one whose disk was unmounted: the mount table
// as the system writes it, the mount point that holds a folder, and the
// decision over a file system whose mount table the test writes.

#include "core/files/FileAbsence.h"

#include "core/files/MountTable.h"
#include "tests/support/UpsFixture.h"
#include "tests/support/WrittenMountTable.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using files::FileAbsence;
using Paths = std::vector<fs::path>;

std::string mountLine(const std::string& point) {
    return testing::mountTableLine(point);
}

// Escapes are a backslash and three octal digits: \040 is a space, \134 a backslash, \011 a tab,
// \012 a newline. \08o stays as written, since 8 is no octal digit. The line with three fields and
// the empty line give no mount point and don't stop the reading.
TEST(MountTableTest, ReadsTheFifthFieldOfEachLineWithItsEscapesUndone) {
    const std::string table = mountLine("/") + mountLine("/media/user/MY\\040DISK") +
                              mountLine("/mnt/back\\134slash") + "12 1 0:5\n" + "\n" +
                              mountLine("/mnt/tab\\011and\\012newline") +
                              mountLine("/mnt/not\\08octal");

    EXPECT_EQ(files::mountPointsOf(table), (Paths{"/", "/media/user/MY DISK", "/mnt/back\\slash",
                                                  "/mnt/tab\tand\nnewline", "/mnt/not\\08octal"}));
}

struct HoldingCase {
    const char* name;
    const char* folder;
    const char* holder;
};

class HoldingMountPointTest : public ::testing::TestWithParam<HoldingCase> {};

// Several points can lie above one folder, and the deepest wins: /media/usb/inner/x is below all
// four, and the answer is /media/usb/inner. Names are compared whole, so /media/usbstick isn't
// taken to be below /media/usb and falls to /media.
TEST_P(HoldingMountPointTest, IsTheDeepestMountPointAboveTheFolder) {
    const Paths points{"/", "/media", "/media/usb", "/media/usb/inner"};
    EXPECT_EQ(files::holdingMountPoint(GetParam().folder, points), fs::path(GetParam().holder));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, HoldingMountPointTest,
    ::testing::Values(HoldingCase{"TheMountPointItself", "/media/usb", "/media/usb"},
                      HoldingCase{"AFolderOnTheDisk", "/media/usb/gigs/2024", "/media/usb"},
                      HoldingCase{"ATrailingSeparator", "/media/usb/", "/media/usb"},
                      HoldingCase{"ANameThatOnlyStartsAlike", "/media/usbstick", "/media"},
                      HoldingCase{"AMountWithinTheDisk", "/media/usb/inner/x", "/media/usb/inner"},
                      HoldingCase{"TheRootFileSystem", "/home/user", "/"}),
    [](const ::testing::TestParamInfo<HoldingCase>& row) { return std::string(row.param.name); });

// One row of the decision. stillMounted has three states: the mount point is in the table, it is
// gone from it, or, as nullopt, there is no table to ask.
struct JudgeCase {
    const char* name;
    bool fileThere;
    bool folderThere;
    std::optional<bool> stillMounted;
    FileAbsence expected;
};

class JudgeAbsenceTest : public ::testing::TestWithParam<JudgeCase> {};

// A file that is there is Present whatever the mount says. Otherwise a known mount state decides
// alone: mounted means Removed, not mounted means Unmounted, even if an empty folder is left. Only
// without a table does the folder count: there means Removed, gone means Unmounted.
TEST_P(JudgeAbsenceTest, TellsRemovedFromUnmounted) {
    const JudgeCase& c = GetParam();
    EXPECT_EQ(files::judgeAbsence(c.fileThere, c.folderThere, c.stillMounted), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeAbsenceTest,
    ::testing::Values(
        JudgeCase{"FileThere", true, true, true, FileAbsence::Present},
        JudgeCase{"FileThereMountUnknown", true, true, std::nullopt, FileAbsence::Present},
        JudgeCase{"RemovedFromAMountedDisk", false, true, true, FileAbsence::Removed},
        JudgeCase{"FolderRemovedOnAMountedDisk", false, false, true, FileAbsence::Removed},
        JudgeCase{"EmptyMountPointLeftBehind", false, true, false, FileAbsence::Unmounted},
        JudgeCase{"FolderGoneWithTheDisk", false, false, false, FileAbsence::Unmounted},
        JudgeCase{"NoTableFolderThere", false, true, std::nullopt, FileAbsence::Removed},
        JudgeCase{"NoTableFolderGone", false, false, std::nullopt, FileAbsence::Unmounted}),
    [](const ::testing::TestParamInfo<JudgeCase>& row) { return std::string(row.param.name); });

// What happens to the file between placeOf() and absenceOf().
enum class Gone { Not, FileRemoved, FileMovedAway, FolderRemoved };

struct AbsenceCase {
    const char* name;
    bool tableKept; // a mount table is there at the open and after
    Gone gone;
    bool unmounted; // the disk's mount point leaves the table
    FileAbsence expected;
};

// Runs the decision on real files in a temporary folder, while the mount table is a text the test
// writes. Here a disk is just a folder that the table names as a mount point.
class AbsenceOfTest : public ::testing::TestWithParam<AbsenceCase> {};

TEST_P(AbsenceOfTest, AsksTheFileLayer) {
    const AbsenceCase& c = GetParam();
    testing::TempDir dir;
    // Resolves symbolic links in the temporary path, so the disk's path in the table has the same
    // spelling as the resolved path of the file.
    const fs::path disk = fs::canonical(dir.path()) / "disk";
    const fs::path folder = disk / "gigs";
    fs::create_directories(folder);
    fs::create_directories(dir / "elsewhere");
    const fs::path file = folder / "gig.ups";
    testing::writeAllBytes(file, {1, 2, 3});
    testing::WrittenMountTable system;
    // If tableKept is false the table stays unset, which stands for a system without one.
    if (c.tableKept) {
        system.table = mountLine("/") + mountLine(disk.string());
    }

    // Must run before the file or the table is changed: it notes the mount point that held the
    // file, and absenceOf() later judges by that place.
    const files::FilePlace place = files::placeOf(file);
    EXPECT_EQ(place.mountPoint, c.tableKept ? disk : fs::path());
    switch (c.gone) {
    case Gone::Not:
        break;
    case Gone::FileRemoved:
        fs::remove(file);
        break;
    case Gone::FileMovedAway:
        fs::rename(file, dir / "elsewhere" / "gig.ups");
        break;
    // Removes only gigs; the disk folder above it stays, as an empty mount point would.
    case Gone::FolderRemoved:
        fs::remove_all(folder);
        break;
    }
    // Without a table there is no entry to take out, and assigning one here would turn the case
    // into one with a table.
    if (c.unmounted && system.table) {
        // Keeps the root's line, so the table can still be read but no longer lists the disk.
        system.table = mountLine("/");
    }

    EXPECT_EQ(files::absenceOf(place), c.expected);
}

// StillThereThoughUnmountedElsewhere drops the mount point but keeps the file, so the file must
// win. The two rows without a table differ only in whether the folder is left, and that alone
// turns Removed into Unmounted.
INSTANTIATE_TEST_SUITE_P(
    Cases, AbsenceOfTest,
    ::testing::Values(
        AbsenceCase{"StillThere", true, Gone::Not, false, FileAbsence::Present},
        AbsenceCase{"StillThereThoughUnmountedElsewhere", true, Gone::Not, true,
                    FileAbsence::Present},
        AbsenceCase{"Removed", true, Gone::FileRemoved, false, FileAbsence::Removed},
        AbsenceCase{"MovedAway", true, Gone::FileMovedAway, false, FileAbsence::Removed},
        AbsenceCase{"EmptyFolderOfAnUnmountedDisk", true, Gone::FileRemoved, true,
                    FileAbsence::Unmounted},
        AbsenceCase{"FolderGoneWithTheDisk", true, Gone::FolderRemoved, true,
                    FileAbsence::Unmounted},
        AbsenceCase{"FolderRemovedFromAMountedDisk", true, Gone::FolderRemoved, false,
                    FileAbsence::Removed},
        AbsenceCase{"NoTableFileRemoved", false, Gone::FileRemoved, false, FileAbsence::Removed},
        AbsenceCase{"NoTableFolderGone", false, Gone::FolderRemoved, false,
                    FileAbsence::Unmounted}),
    [](const ::testing::TestParamInfo<AbsenceCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor
