#include "core/drives/DriveFolders.h"

#include "core/drives/DriveError.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(DriveFolders, SavedListReadsBackInOrder) {
    TempDir dir;
    const fs::path file = dir / "config" / "relinkor" / "drives";
    const DriveFolders folders{{255, "/mnt/floppy"}, {5, "/media/zip"}, {255, "/srv/fd copy=2"}};

    saveDriveFolders(file, folders);

    EXPECT_EQ(readDriveFolders(file), folders);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\nFloppy=/mnt/floppy\nZIP=/media/zip\nFloppy=/srv/fd copy=2\n"),
              std::string::npos)
        << text;
}

TEST(DriveFolders, NoListMeansNoFolders) {
    TempDir dir;
    EXPECT_TRUE(readDriveFolders(dir / "drives").empty());
}

TEST(DriveFolders, TargetsInAnyCaseAndCommentsAreRead) {
    TempDir dir;
    std::ofstream(dir / "drives") << "# mine\n\nfloppy=/a\r\nid3=/b\nZip=/c\n";
    EXPECT_EQ(readDriveFolders(dir / "drives"), (DriveFolders{{255, "/a"}, {3, "/b"}, {5, "/c"}}));
}

struct BadLine {
    const char* name;
    const char* text;
    const char* message; // a part of the message
};

class DriveFolderLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(DriveFolderLines, ABadLineIsNamedWithItsNumber) {
    TempDir dir;
    std::ofstream(dir / "drives") << "Floppy=/a\n" << GetParam().text << "\n";
    try {
        readDriveFolders(dir / "drives");
        FAIL() << "read";
    } catch (const DriveError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("line 2: "), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, DriveFolderLines,
                         ::testing::Values(BadLine{"no_equals", "/mnt/fd", "is not TARGET=DIR"},
                                           BadLine{"unknown_target", "ID7=/x",
                                                   "\"ID7\" is none of the drives; use ID0, "
                                                   "ID1, ID2, ID3, ID4, ZIP, ID6 or Floppy"},
                                           BadLine{"no_folder",
                                                   "ZIP=", "No folder is given after \"ZIP=\""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DriveFolders, ListLivesInTheConfigFolder) {
    EXPECT_EQ(driveFoldersFileOf("/x/config", "/home/u"), fs::path("/x/config/relinkor/drives"));
    EXPECT_EQ(driveFoldersFileOf("relative", "/home/u"),
              fs::path("/home/u/.config/relinkor/drives"));
    EXPECT_EQ(driveFoldersFileOf(nullptr, "/home/u"), fs::path("/home/u/.config/relinkor/drives"));
    EXPECT_FALSE(driveFoldersFileOf(nullptr, ""));
}

TEST(DriveFolders, AddingTwiceKeepsOneAndRemovingTakesItAway) {
    DriveFolders folders;
    EXPECT_TRUE(addDriveFolder(folders, 255, "/a"));
    EXPECT_FALSE(addDriveFolder(folders, 255, "/a"));
    EXPECT_TRUE(addDriveFolder(folders, 5, "/a"));
    EXPECT_EQ(foldersOf(folders, 255), std::vector<fs::path>{"/a"});
    EXPECT_TRUE(removeDriveFolder(folders, 255, "/a"));
    EXPECT_EQ(folders, (DriveFolders{{5, "/a"}}));
}

} // namespace
} // namespace relinkor
