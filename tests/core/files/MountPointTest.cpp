// Whether a folder is a mount point, as the mount table tells it: the fifth
// field of each line, its escapes undone, compared with the folder made
// absolute; a bind mount counts as any other.

#include "core/files/MountTable.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>

namespace relinkor::files {
namespace {

namespace fs = std::filesystem;
using testing::mountLine;

struct MountCase {
    const char* name;
    std::string table;
    fs::path folder;
    bool mountPoint;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for a failed row
// instead of its raw bytes.
void PrintTo(const MountCase& c, std::ostream* os) {
    *os << c.name;
}

// Must stand above kMounts, whose rows are built from it: within one source file such objects are
// initialised in order of definition.
const std::string kRoot = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";

// The match is on the whole mount point: neither the folder above it nor /media/zip beside a
// mounted /media/zip2 counts. In the bind mount's line the fourth field is the folder shown and
// the fifth the place it appears, and only the fifth is compared.
const MountCase kMounts[] = {
    {"DiskMountedThere", kRoot + mountLine("/media/zip"), "/media/zip", true},
    {"WithATrailingSlash", kRoot + mountLine("/media/zip"), "/media/zip/", true},
    {"TheFolderAbove", kRoot + mountLine("/media/zip"), "/media", false},
    {"ANameThatStartsTheSame", kRoot + mountLine("/media/zip2"), "/media/zip", false},
    {"ASpaceEscapedInTheTable", kRoot + mountLine("/media/my zip"), "/media/my zip", true},
    {"ABindMount",
     kRoot + "40 22 8:1 /home/user/disk /media/zip rw,relatime shared:1 - ext4 /dev/sda1 rw\n",
     "/media/zip", true},
    {"AnOrdinaryFolder", kRoot, "/media/zip", false},
    {"TheRoot", kRoot, "/", true},
};

class MountPointTest : public ::testing::TestWithParam<MountCase> {};

TEST_P(MountPointTest, TellsAMountPointFromAnOrdinaryFolder) {
    // isMountPoint() takes no file system as an argument, so the recording one and its table have
    // to be in place before the call.
    testing::RecordingFileSystem files;
    files.setMountTable(GetParam().table);
    EXPECT_EQ(isMountPoint(GetParam().folder), GetParam().mountPoint);
}

INSTANTIATE_TEST_SUITE_P(Tables, MountPointTest, ::testing::ValuesIn(kMounts),
                         [](const auto& row) { return std::string(row.param.name); });

// Uses the real table. The result is optional, so comparing with false also tells a plain no from
// no answer.
TEST(MountPointSystemTest, ReadsThisProcesssMountTable) {
    EXPECT_EQ(isMountPoint("/"), true);
    testing::TempDir dir;
    EXPECT_EQ(isMountPoint(dir / "."), false) << "a fresh folder is no mount point";
}

TEST(MountPointSystemTest, ATableThatCannotBeReadTellsNothing) {
    testing::RecordingFileSystem files;
    // Fails each Open with permission_denied and lets other calls through with an empty error
    // code. The answer must then be nullopt, not false, even for the root.
    files.setHook([](const testing::FileCall& call) {
        return call.op == testing::FileCall::Op::Open
                   ? std::make_error_code(std::errc::permission_denied)
                   : std::error_code();
    });
    EXPECT_EQ(isMountPoint("/"), std::nullopt);
}

} // namespace
} // namespace relinkor::files
