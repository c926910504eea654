// --quiet and --verbose of the commands that write a UPS file: quiet prints
// nothing but errors, verbose names every file written.

#include "core/backups/BackupStore.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

// Runs each command that writes a UPS file with --quiet, --verbose or both, and checks its output,
// the file's bytes and the copies in the backup store. The fixture's constructor builds two UPS
// files, runs a row's `before` command if it has one, and only then records the bytes that the
// tests compare with. run() puts real paths in place of FILE and OTHER and appends the switches
// under test, so the same row serves every parameterised test. A separate test covers a relink
// that is refused because a style is not on the drive.
struct WritingCase {
    const char* name;
    // The arguments, FILE standing for the file changed and OTHER for a
    // second UPS file (take-over's source).
    std::vector<std::string> args;
    // Made before the command, on the file as built (restore needs a
    // backup to write back).
    std::vector<std::string> before;
};

void PrintTo(const WritingCase& c, std::ostream* os) {
    *os << c.name;
}

// A new row must really change the file as built, since the quiet test expects different bytes and
// one more backup. Restore meets this because its `before` relinks the styles first, which leaves
// an older copy to go back to.
const WritingCase kWritingCases[] = {
    {"RelinkStyles", {"relink-styles", "FILE", "--to", "Floppy"}, {}},
    {"RelinkMidis", {"relink-midis", "FILE", "--to", "ZIP"}, {}},
    {"SetEq", {"set-eq", "FILE", "--low-gain", "5db"}, {}},
    {"TakeOver", {"take-over", "FILE", "--from", "OTHER"}, {}},
    {"Restore", {"restore", "FILE"}, {"relink-styles", "FILE", "--to", "Floppy"}},
};

class VerbosityTest : public ::testing::TestWithParam<WritingCase> {
protected:
    VerbosityTest() {
        UpsFixture file;
        // The second file holds the same names with codes 5 and 255 swapped, so taking over its
        // links changes this one.
        file.externalStyle(0, "POP1", 5).song(3, "SONG", 255);
        file.writeTo(path_);
        UpsFixture other;
        other.externalStyle(0, "POP1", 255).song(3, "SONG", 5);
        other.writeTo(dir_ / "other.ups");
        if (!GetParam().before.empty()) {
            // EXPECT and not ASSERT: a fatal assertion returns from the function, which a
            // constructor does not allow.
            const CliRun prepared = run(GetParam().before);
            EXPECT_EQ(prepared.status, 0) << prepared.err;
        }
        // Read after `before`, so for Restore these are the relinked bytes, not the fixture's.
        built_ = readAllBytes(path_);
    }

    CliRun run(std::vector<std::string> args, std::vector<std::string> more = {}) const {
        for (std::string& arg : args) {
            arg = arg == "FILE"    ? path_.string()
                  : arg == "OTHER" ? (dir_ / "other.ups").string()
                                   : arg;
        }
        // Appended after the replacement, so the words in `more` reach the program as they are.
        args.insert(args.end(), more.begin(), more.end());
        return runCli(args);
    }

    /// The file's copies in the store, the newest first.
    std::vector<fs::path> backups() const {
        std::vector<fs::path> paths;
        for (const auto& backup : BackupStore(home_.backupsRoot()).list(path_)) {
            paths.push_back(backup.path);
        }
        return paths;
    }

    TempDir dir_;
    ScopedDataHome home_;
    // Initialised from dir_, so it must stay declared after it.
    fs::path path_ = dir_ / "memories.ups";
    std::vector<std::uint8_t> built_;
};

TEST_P(VerbosityTest, QuietWritesAllTheSameAndPrintsNothing) {
    // Restore starts with the copy that its `before` made, hence a count relative to the start and
    // not a fixed one.
    const std::size_t copiesBefore = backups().size();
    const CliRun quiet = run(GetParam().args, {"--quiet"});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "");
    EXPECT_NE(readAllBytes(path_), built_);
    EXPECT_EQ(backups().size(), copiesBefore + 1);
}

TEST_P(VerbosityTest, VerboseNamesTheFileAndItsBackupAfterTheBackupLine) {
    const CliRun verbose = run(GetParam().args, {"--verbose"});
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    // The newest copy is the one this command made; for Restore an older one lies behind it.
    const fs::path copy = backups().front();
    const std::string backupLine = "Backup: " + copy.string() + "\n";
    const std::string written =
        "Written: " + fs::absolute(path_).string() + "\nWritten: " + copy.string() + "\n";
    const std::size_t at = verbose.out.find(backupLine);
    // Must stop the test here: npos plus the line's length would wrap round to a small offset, and
    // the wrong text would be compared.
    ASSERT_NE(at, std::string::npos) << verbose.out;
    // Compares just the text that directly follows the backup line, so the lines before and after
    // these two are left open.
    EXPECT_EQ(verbose.out.substr(at + backupLine.size(), written.size()), written) << verbose.out;
    EXPECT_EQ(verbose.err, "");
}

TEST_P(VerbosityTest, QuietStillReportsAFailure) {
    // A folder where the file was: no command writes there.
    fs::remove(path_);
    fs::create_directory(path_);
    const CliRun quiet = run(GetParam().args, {"--quiet"});
    // The exact status is left open, as the five commands share this test; the message must still
    // start with the program's name.
    EXPECT_NE(quiet.status, 0);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err.rfind("relinkor-cli: ", 0), 0u) << quiet.err;
}

TEST_P(VerbosityTest, QuietAndVerboseExcludeEachOther) {
    const CliRun both = run(GetParam().args, {"--quiet", "--verbose"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, "");
    EXPECT_NE(both.err.find("--quiet"), std::string::npos) << both.err;
    // The clash is found before anything is written.
    EXPECT_EQ(readAllBytes(path_), built_);
}

INSTANTIATE_TEST_SUITE_P(Writes, VerbosityTest, ::testing::ValuesIn(kWritingCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(QuietRelink, SaysWhyNothingWasWrittenOnStandardError) {
    TempDir dir;
    UpsFixture file;
    file.externalStyle(0, "POP1", 5);
    file.writeTo(dir / "memories.ups");
    // Left empty, so the style POP1 is not on the drive that the links would point to; the relink
    // is refused and the error must name the style.
    fs::create_directory(dir / "floppy");
    const std::vector<std::uint8_t> built = readAllBytes(dir / "memories.ups");

    const CliRun quiet = runCli({"relink-styles", (dir / "memories.ups").string(), "--to", "Floppy",
                                 "--drive", "Floppy=" + (dir / "floppy").string(), "--quiet"});

    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(quiet.out, "");
    EXPECT_NE(quiet.err.find("POP1"), std::string::npos) << quiet.err;
    EXPECT_EQ(readAllBytes(dir / "memories.ups"), built);
}

} // namespace
} // namespace relinkor::testing
