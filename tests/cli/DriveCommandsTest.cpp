// `check`, `collect`, and relinks with --drive: what they print, what they
// copy, what they refuse, and their exit statuses. The drive folders' list
// is read from a configuration folder of the test's own.

#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

std::set<std::string> fileNamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// A gig whose memories play from the floppy, a floppy folder that lacks
/// one of its styles, a ZIP folder that holds everything, and a
/// configuration folder of its own.
class DriveCommandsTest : public ::testing::Test {
protected:
    // The variable is set before any test body calls runCli, so the kept list of drive folders
    // comes from this test's folder and not from the user's own.
    DriveCommandsTest() {
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        // Memories 0 and 1 (A11, A12) link to the floppy with code 255, memory 2 (A13) links to
        // ZIP with code 5, and memory 3 (A14) plays a floppy song. POP1 is thus needed on both
        // drives.
        fixture.externalStyle(0, "POP1", 255)
            .externalStyle(1, "BALLAD2", 255)
            .externalStyle(2, "POP1", 5)
            .song(3, "INTRO", 255);
        // Every Disk Link Style links to the floppy, but only the first has a name. The blank ones
        // are not counted, which is why the summary below says "Disk Link Styles: 1 used".
        for (std::size_t entry = 0; entry < 111; ++entry) {
            fixture.diskLinkStyleName(entry, entry == 0 ? "POP1" : " ")
                .diskLinkStyleLink(entry, 255);
        }
        ups = dir / "gig.ups";
        fixture.writeTo(ups);
        // The floppy folder lacks BALLAD2.STL, the one missing file in these tests, and holds
        // OLD.STL, which nothing in the gig uses.
        make(floppy, {"POP1.STL", "INTRO.MID", "OLD.STL"});
        make(zip, {"POP1.STL", "BALLAD2.STL", "INTRO.MID"});
    }
    // Later tests in the same process must not find the variable pointing at a folder that
    // belonged to this test.
    ~DriveCommandsTest() override { ::unsetenv("XDG_CONFIG_HOME"); }

    // The content depends on the name alone, so POP1.STL is identical in the floppy and ZIP
    // folders. An empty list just creates the folder.
    static void make(const fs::path& folder, const std::vector<std::string>& files) {
        fs::create_directories(folder);
        for (const std::string& name : files) {
            std::ofstream(folder / name, std::ios::binary) << "bytes of " << name;
        }
    }
    // The drive is written "Floppy" here, "zip" below and "FLOPPY" in one test, so the tests also
    // cover drive names in any letter case.
    std::string fd() const { return "Floppy=" + floppy.string(); }
    std::string zp() const { return "zip=" + zip.string(); }

    // Members are initialised in the order of declaration, and floppy and zip build their paths
    // from dir, so dir has to come before them.
    TempDir dir;
    UpsFixture fixture;
    fs::path ups;
    fs::path floppy = dir / "fd";
    fs::path zip = dir / "zip";
};

TEST_F(DriveCommandsTest, CheckListsTheProblemsTheUnusedFilesAndASummary) {
    const CliRun run = runCli({"check", ups.string(), "--drive", fd()});

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(contains(run.out, "A12  Style  BALLAD2.STL  Floppy (FDD)  missing  looked in " +
                                      floppy.string()))
        << run.out;
    EXPECT_FALSE(contains(run.out, "A11 ")) << "a found item without --all:\n" << run.out;
    EXPECT_TRUE(contains(run.out, "Unused on Floppy (FDD): " + (floppy / "OLD.STL").string()))
        << run.out;
    // The three uses are one each of found, missing and not checked: A11 finds POP1.STL, A12 lacks
    // BALLAD2.STL, and A13 links to ZIP, for which this run gives no folder. Uses are counted, not
    // files, so POP1 appears twice.
    EXPECT_TRUE(contains(run.out, "Styles: 3 used, 1 found, 1 missing, 1 not checked (no folder "
                                  "for ZIP (ID5)); Disk Link Styles: 1 used, 1 found; Midi songs: "
                                  "1 used, 1 found\n"))
        << run.out;
    EXPECT_EQ(readAllBytes(ups), fixture.bytes());
}

TEST_F(DriveCommandsTest, CheckExitsWithZeroWhenEverythingCheckedIsFound) {
    // Both drives are pointed at the ZIP folder, which holds every file the gig needs, so nothing
    // is missing or left unchecked and the status is 0.
    const CliRun run = runCli(
        {"check", ups.string(), "--drive", zp(), "--drive", "FLOPPY=" + zip.string(), "--all"});

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // Columns are padded to their widest cell plus two blanks. "Disk Link Style" has 15
    // characters, so "Style" is followed by 12 blanks, and POP1.STL is padded to the width of
    // BALLAD2.STL. A change in the listed rows can shift this text.
    EXPECT_TRUE(contains(run.out, "A11    Style            POP1.STL     Floppy (FDD)  found  " +
                                      (zip / "POP1.STL").string()))
        << run.out;
}

TEST_F(DriveCommandsTest, CheckTsvHasAHeaderRowAndNoSummary) {
    fixture.writeTo(dir / "second.ups");
    const CliRun run =
        runCli({"check", ups.string(), (dir / "second.ups").string(), "--drive", fd(), "--tsv"});

    EXPECT_EQ(run.status, 1);
    const std::string row = ups.string() + "\tA12\tStyle\tBALLAD2.STL\tFloppy (FDD)\tmissing\t";
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // output begins with the header row.
    EXPECT_EQ(run.out.rfind("File\tMemory\tKind\tName\tDrive\tResult\tDetail\n", 0), 0u) << run.out;
    EXPECT_TRUE(contains(run.out, row)) << run.out;
    // Two files are checked, and the first and last "Memory" are at the same place only if the
    // header was printed once for both.
    EXPECT_EQ(run.out.find("Memory"), run.out.rfind("Memory")) << "one header row";
    EXPECT_FALSE(contains(run.out, "Styles:"));
}

TEST_F(DriveCommandsTest, CheckUsesTheKeptFoldersAndSaysSo) {
    fs::create_directories(dir / "config" / "relinkor");
    // The list has one drive=folder entry a line, and the line starting with # must not be taken
    // for an entry.
    std::ofstream(dir / "config" / "relinkor" / "drives") << "# kept\n" << fd() << "\n";

    const CliRun kept = runCli({"check", ups.string()});
    EXPECT_EQ(kept.status, 1);
    EXPECT_TRUE(contains(kept.err,
                         "drive folders from " + (dir / "config" / "relinkor" / "drives").string()))
        << kept.err;
    EXPECT_TRUE(contains(kept.out, "BALLAD2.STL")) << kept.out;

    // A folder given with --drive takes the place of the kept list, so the message about the list
    // must not appear.
    const CliRun given = runCli({"check", ups.string(), "--drive", zp()});
    EXPECT_FALSE(contains(given.err, "drive folders from")) << given.err;

    // With the kept list ignored and no --drive there is nothing to check against. That is a usage
    // error, status 2, unlike status 1 for a check that finds problems.
    const CliRun ignored = runCli({"check", ups.string(), "--no-saved-drives"});
    EXPECT_EQ(ignored.status, 2) << ignored.out << ignored.err;
    EXPECT_TRUE(contains(ignored.err, "No drive folder is given")) << ignored.err;
}

TEST_F(DriveCommandsTest, ARelinkTakesNoSavedDrivesAndNeverChecksTheKeptList) {
    fs::create_directories(dir / "config" / "relinkor");
    std::ofstream(dir / "config" / "relinkor" / "drives") << fd() << "\n";
    // The kept floppy folder lacks BALLAD2.STL, which a check would find.
    for (const char* command : {"relink-styles", "relink-midis"}) {
        // The dry run leaves the gig as it was, so both commands, with and without the flag, start
        // from the same bytes and their outputs can be compared exactly.
        const std::vector<std::string> relink{command, ups.string(), "--to", "Floppy", "--dry-run"};
        const CliRun plain = runCli(relink);
        auto withFlag = relink;
        withFlag.push_back("--no-saved-drives");
        const CliRun flagged = runCli(withFlag);
        EXPECT_EQ(plain.status, 0) << command << ": " << plain.err;
        EXPECT_FALSE(contains(plain.err, "drive folders from")) << command << ": " << plain.err;
        EXPECT_EQ(flagged.status, plain.status) << command << ": " << flagged.err;
        EXPECT_EQ(flagged.out, plain.out) << command;
        EXPECT_EQ(flagged.err, plain.err) << command;
    }
    // --only-missing-on reads the kept list, unless --no-saved-drives.
    const CliRun kept = runCli(
        {"relink-styles", ups.string(), "--to", "ID3", "--only-missing-on", "Floppy", "--dry-run"});
    EXPECT_TRUE(contains(kept.err, "drive folders from")) << kept.err;
    // The option has to know what the floppy folder holds. Without the kept list it has no folder
    // to look in, and the run says so instead of treating every file as missing.
    const CliRun none = runCli({"relink-styles", ups.string(), "--to", "ID3", "--only-missing-on",
                                "Floppy", "--dry-run", "--no-saved-drives"});
    EXPECT_FALSE(contains(none.err, "drive folders from")) << none.err;
    EXPECT_TRUE(contains(none.err, "No drive folder is given for Floppy (FDD)")) << none.err;
    EXPECT_EQ(readAllBytes(ups), fixture.bytes());
}

TEST_F(DriveCommandsTest, ABadDriveFolderIsAUsageError) {
    // One example for each way to get the value wrong: no "=" and folder, a drive that does not
    // exist, and an empty folder.
    for (const char* bad : {"Floppy", "ID7=/x", "ZIP="}) {
        const CliRun run = runCli({"check", ups.string(), "--drive", bad});
        EXPECT_EQ(run.status, 2) << bad << ": " << run.err;
    }
}

TEST_F(DriveCommandsTest, RelinkWithDrivesWritesNothingWhenFilesWouldBeMissing) {
    // The refused run has to come first, since the forced one rewrites the same file. BALLAD2.STL
    // is not in the floppy folder, so the relink stops before writing.
    const CliRun refused =
        runCli({"relink-styles", ups.string(), "--to", "Floppy", "--drive", fd()});
    EXPECT_EQ(refused.status, 1) << refused.out << refused.err;
    EXPECT_TRUE(
        contains(refused.out, "1 style file is not in the Floppy (FDD) folders: BALLAD2.STL"))
        << refused.out;
    EXPECT_EQ(readAllBytes(ups), fixture.bytes());

    const CliRun forced = runCli({"relink-styles", ups.string(), "--to", "Floppy", "--drive", fd(),
                                  "--even-if-missing", "--no-backup"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    // The bytes differ because A13 moves from ZIP (5) to the floppy (255). The other style links
    // and all the Disk Link Styles were already at 255.
    EXPECT_NE(readAllBytes(ups), fixture.bytes());
}

TEST_F(DriveCommandsTest, RelinkGoesAheadWhenEveryFileIsThere) {
    // The song moves from the floppy to ZIP, whose folder holds INTRO.MID. The extension is given
    // in lower case and must still match that file.
    const CliRun run = runCli({"relink-midis", ups.string(), "--to", "ZIP", "--drive", zp(),
                               "--song-extension", "mid", "--no-backup"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(readAllBytes(ups), fixture.bytes());
}

TEST_F(DriveCommandsTest, CollectCopiesWhatTheFolderLacksAndKeepsAConflict) {
    make(dir / "ready", {});
    // This POP1.STL differs from the "bytes of POP1.STL" in both drive folders, which makes it a
    // conflict and not a file that is already in place.
    std::ofstream(dir / "ready" / "POP1.STL") << "other content";

    const CliRun dry =
        runCli({"collect", ups.string(), "--for", "Floppy", "--into", (dir / "ready").string(),
                "--drive", fd(), "--drive", zp(), "--dry-run"});
    EXPECT_EQ(dry.status, 1) << dry.out << dry.err;
    EXPECT_TRUE(contains(dry.out, "Plan of disks")) << dry.out;
    // The dry run must leave the folder alone. The real run below relies on it, as it starts with
    // nothing but the conflicting file.
    EXPECT_EQ(fileNamesIn(dir / "ready"), std::set<std::string>{"POP1.STL"});

    const CliRun run =
        runCli({"collect", ups.string(), "--for", "Floppy", "--into", (dir / "ready").string(),
                "--drive", fd(), "--drive", zp(), "--styles", "--songs"});
    EXPECT_EQ(run.status, 1) << "the conflict leaves the drive unready: " << run.err;
    EXPECT_TRUE(contains(run.err, "Kept, since the folder holds other content: POP1.STL"))
        << run.err;
    // BALLAD2.STL can only have come from the ZIP folder, so collect searches all the given
    // folders and not just the one for the target drive. The conflict does not stop the other
    // copies.
    EXPECT_EQ(fileNamesIn(dir / "ready"),
              (std::set<std::string>{"POP1.STL", "BALLAD2.STL", "INTRO.MID"}));
    std::ifstream kept(dir / "ready" / "POP1.STL");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "other content");
    EXPECT_EQ(readAllBytes(ups), fixture.bytes());
}

TEST_F(DriveCommandsTest, CollectNamesAFileFoundNowhereAfterCopyingTheRest) {
    make(dir / "ready", {});
    // No style links to ID0 yet, but the files are still needed for it: --for names the drive
    // being prepared, not the links to select. Only the floppy folder is given, so BALLAD2.STL is
    // found nowhere.
    const CliRun run = runCli({"collect", ups.string(), "--for", "ID0", "--into",
                               (dir / "ready").string(), "--drive", fd(), "--no-saved-drives"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, "Needed but in none of the drive folders: BALLAD2.STL"))
        << run.err;
    EXPECT_EQ(fileNamesIn(dir / "ready"), std::set<std::string>{"POP1.STL"});
}

// The kept list is the user's file, but whatever it holds, no control
// character of it reaches the terminal raw: each reads as U+FFFD.
struct KeptListCase {
    const char* name;
    std::string list;              // "DIR" stands for the test's folder
    std::vector<std::string> args; // "GIG" stands for the gig
    int status;
    std::string message; // a part of what is printed
};

void PrintTo(const KeptListCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the gig and folders of DriveCommandsTest with a parameter, so that TEST_P can use the same
// setup as the TEST_F tests above.
class KeptListControlsTest : public DriveCommandsTest,
                             public ::testing::WithParamInterface<KeptListCase> {};

TEST_P(KeptListControlsTest, NoControlCharacterReachesTheTerminal) {
    std::string list = GetParam().list;
    for (std::size_t at; (at = list.find("DIR")) != std::string::npos;) {
        list.replace(at, 3, dir.path().string());
    }
    fs::create_directories(dir / "config" / "relinkor");
    // Binary mode writes the control characters and the "\r\n" line end exactly as the case gives
    // them.
    std::ofstream(dir / "config" / "relinkor" / "drives", std::ios::binary) << list;
    std::vector<std::string> args = GetParam().args;
    std::replace(args.begin(), args.end(), std::string("GIG"), ups.string());

    const CliRun run = runCli(args);

    EXPECT_EQ(run.status, GetParam().status) << run.err;
    // The message may be on either stream, and neither may carry a control character, so both are
    // searched together.
    const std::string printed = run.out + run.err;
    EXPECT_TRUE(contains(printed, GetParam().message)) << printed;
    EXPECT_EQ(std::count_if(
                  printed.begin(), printed.end(),
                  [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) && c != '\n'; }),
              0)
        << printed;
}

// Each control character becomes one U+FFFD and the printable rest of its sequence stays, so
// "\x1b[2J" reads as U+FFFD followed by "[2J". In UnreadableFolder the "\r" belongs to the line
// end: the message goes straight from "[2J" to the colon.
INSTANTIATE_TEST_SUITE_P(
    Lists, KeptListControlsTest,
    ::testing::Values(KeptListCase{"BadTarget",
                                   "\x1b]0;owned\x07=/mnt\n",
                                   {"check", "GIG"},
                                   1,
                                   "line 1: \"\uFFFD]0;owned\uFFFD\" is none of the drives"},
                      KeptListCase{"UnreadableFolder",
                                   "ZIP=DIR/gone\x1b[2J\r\n",
                                   {"relink-styles", "GIG", "--to", "ID3", "--only-missing-on",
                                    "ZIP", "--dry-run"},
                                   1,
                                   "gone\uFFFD[2J: no such folder"},
                      KeptListCase{"MissingFolderInTheCheck",
                                   "Floppy=DIR/gone\x1b[2J\n",
                                   {"check", "GIG"},
                                   1,
                                   "gone\uFFFD[2J"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
