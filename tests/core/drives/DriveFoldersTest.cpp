/*
 * Exercises the text file of TARGET=DIR lines that gives drives their folders, using real files in
 * a temporary directory. Reading turns the lines into pairs of target code and path, in file
 * order, or throws a DriveError for the whole list. Adding edits such a list in memory and reports
 * whether it changed. changeDriveFolders ties these together under the lock file beside the list:
 * it reads the list afresh, lets a callback edit it and saves the result. The parameterized tests
 * run one body over rows that carry both the input and the expected outcome.
 */
#include "core/drives/DriveFolders.h"

#include "core/drives/DriveError.h"
#include "core/files/FileLock.h"
#include "core/files/ListLock.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(DriveFolders, SavedListReadsBackInOrder) {
    TempDir dir;
    // Neither config nor relinkor has been created here, so saving has to make the folders above
    // the list.
    const fs::path file = dir / "config" / "relinkor" / "drives";
    // One target may have several folders, and their order holds even with another target between
    // them. The last path contains a space and an equals sign, so a line must be split at its
    // first "=" only.
    const DriveFolders folders{{255, "/mnt/floppy"}, {5, "/media/zip"}, {255, "/srv/fd copy=2"}};

    saveDriveFolders(file, folders);

    EXPECT_EQ(readDriveFolders(file), folders);
    std::ifstream in(file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The searched text begins with a line break, so at least one other line must come before the
    // folders.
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
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read. The carriage return after /a belongs to the line break and must not end up in
    // the path.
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
    // A good line comes first, so the reported number 2 proves that lines are counted from 1 and
    // that the good line does not save the list.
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
                         [](const auto& row) { return std::string(row.param.name); });

// The list is refused whole, with its reason, where it is too large to be a
// list of folders or is no file at all; its text never reaches a message raw.
constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kKiB = 1024;

struct Refusal {
    const char* name;
    // Creates whatever stands at the list's path: a text file, a folder or a FIFO.
    std::function<void(const fs::path& list)> make;
    ErrorId id;
    const char* message; // a part of the message
};

void writeText(const fs::path& list, const std::string& text) {
    std::ofstream(list, std::ios::binary) << text;
}

/// Comment lines of 64 bytes, the line breaks included, `size` bytes in all.
std::string commentsOf(std::size_t size) {
    // 1 + 62 + 1 = 64 bytes.
    const std::string line = "#" + std::string(62, 'c') + "\n";
    std::string text;
    while (text.size() + line.size() <= size) {
        text += line;
    }
    // Fills the rest with "#", which is still a comment but has no line break. For 1048577 bytes
    // the loop adds 16384 lines of 64 bytes and one "#" remains.
    return text + std::string(size - text.size(), '#');
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// Failures then show the row's name instead of a dump of the object.
void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

class DriveListRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(DriveListRefusals, TheListIsRefusedWithItsReason) {
    TempDir dir;
    const fs::path list = dir / "drives";
    // An ASSERT that fails inside the row's function leaves only that function; the test body
    // still goes on to read.
    GetParam().make(list);
    try {
        readDriveFolders(list);
        FAIL() << "read";
    } catch (const DriveError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.id(), GetParam().id) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
        // Bell, escape and line break bytes must not survive into the message. The rows with
        // control bytes expect U+FFFD (EF BF BD in UTF-8) in place of each one.
        EXPECT_EQ(message.find_first_of("\x07\x1b\r\n"), std::string::npos) << message;
    }
}

// OneHugeLine breaks both limits, with 8 + 1048576 bytes in a single line, and expects the size to
// be reported, so size is judged before line length. Nothing opens the Fifo for writing, so an
// ordinary blocking open for reading would hang; its kind has to be found without one.
INSTANTIATE_TEST_SUITE_P(
    Lists, DriveListRefusals,
    ::testing::Values(
        Refusal{"OverOneMiB", [](const fs::path& list) { writeText(list, commentsOf(kMiB + 1)); },
                ErrorId::DriveListTooLarge, "holds 1048577 bytes, more than the 1 MiB"},
        Refusal{"LongLine",
                [](const fs::path& list) {
                    // "ZIP=/" is 5 bytes and 4092 follow, which makes 4097, one over the limit.
                    // The line break is not counted.
                    writeText(list, "Floppy=/a\nZIP=/" + std::string(4 * kKiB - 4, 'z') + "\n");
                },
                ErrorId::DriveListLineTooLong,
                "line 2: the line holds 4097 bytes, more than the 4 KiB"},
        Refusal{"OneHugeLine",
                [](const fs::path& list) { writeText(list, "Floppy=/" + std::string(kMiB, 'a')); },
                ErrorId::DriveListTooLarge, "more than the 1 MiB"},
        Refusal{"Folder", [](const fs::path& list) { fs::create_directory(list); },
                ErrorId::DriveListIsFolder, "is a folder"},
        Refusal{"Fifo", [](const fs::path& list) { ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0); },
                ErrorId::DriveListNotRegular, "is not a regular file"},
        Refusal{"ControlBytesInATarget",
                [](const fs::path& list) { writeText(list, "\x1b]0;title\x07=/a\n"); },
                ErrorId::DriveListLine, "line 1: \"\xEF\xBF\xBD]0;title\xEF\xBF\xBD\" is none"},
        Refusal{"ControlBytesInALine",
                [](const fs::path& list) { writeText(list, "#\n/mnt/\x1b[2J\rfd\n"); },
                ErrorId::DriveListLine, "line 2: \"/mnt/\xEF\xBF\xBD[2J\xEF\xBF\xBD"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DriveFolders, AListAtTheLimitsIsRead) {
    TempDir dir;
    const fs::path list = dir / "drives";
    // 5 + 4091 = 4096 bytes, exactly the longest line allowed. It is written with \r\n below, so
    // neither byte of the line break may count towards the limit.
    const std::string longest = "ZIP=/" + std::string(4 * kKiB - 5, 'z');
    const std::string lines = "Floppy=/a\r\n" + longest + "\r\n";
    // The two lines take 11 + 4098 = 4109 bytes, and comments fill the remaining 1044467, so the
    // file holds exactly 1 MiB.
    writeText(list, lines + commentsOf(kMiB - lines.size()));

    EXPECT_EQ(readDriveFolders(list),
              (DriveFolders{{255, "/a"}, {5, "/" + std::string(4 * kKiB - 5, 'z')}}));
}

// A folder written twice, however its separators are spelled, is one folder
// of its drive: the first spelling stays. A step up ("..") may pass through a
// link, so it names another folder.
struct Spelling {
    const char* name;
    // A whole line of the list, which follows "Floppy=/mnt/fd".
    const char* second;
    DriveFolders read;
};

void PrintTo(const Spelling& c, std::ostream* os) {
    *os << c.name;
}

class DriveFolderSpellings : public ::testing::TestWithParam<Spelling> {};

// Reading a list and adding to one in memory must agree on what counts as the same folder. The
// second line is therefore also parsed alone and added to a list holding /mnt/fd: the add succeeds
// exactly when reading kept two entries. A kept entry retains its own spelling, as /mnt/fd/ does
// under ZIP.
TEST_P(DriveFolderSpellings, AFolderNamedTwiceIsListedOnce) {
    TempDir dir;
    writeText(dir / "drives", std::string("Floppy=/mnt/fd\n") + GetParam().second + "\n");

    const DriveFolders read = readDriveFolders(dir / "drives");

    EXPECT_EQ(read, GetParam().read);
    DriveFolders added{{255, "/mnt/fd"}};
    const std::string second = GetParam().second;
    const DriveFolder folder = parseDriveFolder(second);
    EXPECT_EQ(addDriveFolder(added, folder.target, folder.folder), read.size() == 2);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DriveFolderSpellings,
    ::testing::Values(
        Spelling{"Same", "floppy=/mnt/fd", {{255, "/mnt/fd"}}},
        Spelling{"TrailingSlash", "Floppy=/mnt/fd/", {{255, "/mnt/fd"}}},
        Spelling{"DoubledSlashes", "Floppy=//mnt//fd//", {{255, "/mnt/fd"}}},
        Spelling{"CurrentFolderSteps", "Floppy=/./mnt/./fd/.", {{255, "/mnt/fd"}}},
        Spelling{"StepUp", "Floppy=/mnt/x/../fd", {{255, "/mnt/fd"}, {255, "/mnt/x/../fd"}}},
        Spelling{"OtherDrive", "ZIP=/mnt/fd/", {{255, "/mnt/fd"}, {5, "/mnt/fd/"}}},
        Spelling{"OtherFolder", "Floppy=/mnt/fd2", {{255, "/mnt/fd"}, {255, "/mnt/fd2"}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DriveFolders, ListLivesInTheConfigFolder) {
    // An absolute config folder wins. A relative or null one is passed over for .config in the
    // home folder, and with no home either there is no path at all.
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
    // An entry is the pair of target and folder, so /a may stand under a second drive, and
    // removing it from 255 leaves the entry of 5.
    EXPECT_TRUE(addDriveFolder(folders, 5, "/a"));
    EXPECT_EQ(foldersOf(folders, 255), std::vector<fs::path>{"/a"});
    EXPECT_TRUE(removeDriveFolder(folders, 255, "/a"));
    EXPECT_EQ(folders, (DriveFolders{{5, "/a"}}));
}

TEST(DriveFolders, AChangeReadsTheListAgainUnderItsLock) {
    TempDir dir;
    const fs::path file = dir / "config" / "relinkor" / "drives";
    saveDriveFolders(file, {{255, "/mnt/floppy"}});
    // Another program holds the lock beside the list while it changes it.
    std::string whyNot;
    // A wait of zero means one attempt without waiting, which keeps the test from stalling on a
    // held lock.
    auto other = files::lockList(file, std::chrono::milliseconds(0), whyNot);
    ASSERT_TRUE(other) << whyNot;
    EXPECT_EQ(files::listLockFile(file), dir / "config" / "relinkor" / "drives.lock");
    // Plays the other program's write. It goes through while the lock is held, since the lock is
    // checked by changeDriveFolders and not by this call.
    saveDriveFolders(file, {{255, "/mnt/floppy"}, {5, "/media/zip"}});

    const auto add = [](DriveFolders& folders) { return addDriveFolder(folders, 1, "/srv/id1"); };
    try {
        changeDriveFolders(file, add, std::chrono::milliseconds(0));
        ADD_FAILURE() << "changed while another program held the lock";
    } catch (const DriveError& error) {
        EXPECT_EQ(error.id(), ErrorId::CannotSaveDriveList);
        EXPECT_EQ(error.args().reason, "another program is changing it");
    }
    // The lock must be released first, or the next change, which does not wait, would be refused
    // too.
    other.reset();

    const DriveFolders changed = changeDriveFolders(file, add, std::chrono::milliseconds(0));
    const DriveFolders expected{{255, "/mnt/floppy"}, {5, "/media/zip"}, {1, "/srv/id1"}};
    EXPECT_EQ(changed, expected); // the other program's folder is kept
    EXPECT_EQ(readDriveFolders(file), expected);
    // A callback that returns false reports no change, and the caller still gets the list as it
    // stands.
    EXPECT_EQ(changeDriveFolders(file, [](DriveFolders&) { return false; }), expected);
}

} // namespace
} // namespace relinkor
