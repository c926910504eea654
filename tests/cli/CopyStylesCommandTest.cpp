// `copy-styles`: the files copied, the messages in order, and the exit status.

#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the command under test reads it.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> fileNamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::vector<std::string> diskLinkStyleFiles(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t k = 1; k <= count; ++k) {
        // Adding 1000 and dropping the first digit pads the number to three digits: k = 7 gives
        // "1007", then "007", so DLS007.STL. The scheme holds up to 999.
        names.push_back("DLS" + std::to_string(1000 + k).substr(1) + ".STL");
    }
    return names;
}

// Four memories need two distinct files: POP1 is used three times, BAL once. The blanks around BAL
// check that the stored name is trimmed, since the cases expect BAL.STL.
void floppyStyles(UpsFixture& f) {
    f.externalStyle(0, "POP1", 255).externalStyle(5, "POP1", 255).externalStyle(9, "POP1", 255);
    f.externalStyle(10, " BAL ", 255);
}

/// memories.ups with floppyStyles, and the empty folders "from" and "to",
/// in `dir`; returns the file as written.
UpsFixture writeFloppyFileAndFolders(const TempDir& dir) {
    fs::create_directory(dir / "from");
    fs::create_directory(dir / "to");
    UpsFixture fixture;
    floppyStyles(fixture);
    fixture.writeTo(dir / "memories.ups");
    return fixture;
}

struct CopyCase {
    const char* name;
    std::vector<std::string> sourceFiles;
    std::vector<std::string> flags;
    int expectedStatus;
    const char* expectedOut;
    // Counts lines on the error stream, one for each file that fails. It differs from the count in
    // expectedOut, which adds up the memories: a missing POP1.STL is one line here but "3 ... NOT
    // copied" there.
    std::size_t expectedFailureLines;
    std::set<std::string> expectedCopies;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CopyCase. It makes a failing case print its name.
void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class CopyStylesTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyStylesTest, CopiesTheSetsInOrderAndCountsFailures) {
    const auto& c = GetParam();
    TempDir dir;
    const UpsFixture fixture = writeFloppyFileAndFolders(dir);
    for (const auto& name : c.sourceFiles) {
        writeText(dir / "from" / name, "new " + name);
    }
    // An older BAL.STL is already in the target folder. Cases that copy BAL.STL must therefore
    // overwrite it, as the check for "new BAL.STL" below shows.
    writeText(dir / "to" / "BAL.STL", "old");

    std::vector<std::string> args{"copy-styles", (dir / "memories.ups").string(),
                                  "--from",      (dir / "from").string(),
                                  "--to",        (dir / "to").string()};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const CliRun run = runCli(args);

    EXPECT_EQ(run.status, c.expectedStatus);
    EXPECT_EQ(run.out, c.expectedOut);
    // std::count returns a signed number, so the cast avoids a signed and unsigned comparison.
    EXPECT_EQ(static_cast<std::size_t>(std::count(run.err.begin(), run.err.end(), '\n')),
              c.expectedFailureLines)
        << run.err;
    auto expectedInTo = c.expectedCopies;
    // The file planted above stays in the folder even when a case does not copy it, as in
    // OneDiskLinkStyleMissing. For the other cases the set absorbs the duplicate.
    expectedInTo.insert("BAL.STL");
    EXPECT_EQ(fileNamesIn(dir / "to"), expectedInTo);
    for (const auto& name : c.expectedCopies) {
        const auto copied = readAllBytes(dir / "to" / name);
        EXPECT_EQ(std::string(copied.begin(), copied.end()), "new " + name);
    }
    // The command may only read the memories file, so its bytes must equal the fixture's after the
    // run.
    EXPECT_EQ(byteDifferences(readAllBytes(dir / "memories.ups"), fixture.bytes()), "");
}

std::vector<std::string> plus(std::vector<std::string> names, std::vector<std::string> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

std::set<std::string> asSet(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

// The first number in a failure message counts uses and the second line counts files: without
// POP1.STL, 3 links fail while 1 of 2 files is copied. The last case gives the flags in reverse,
// yet Disk Link Styles are still reported first, and a failure there does not stop the performance
// styles from being copied.
const CopyCase kCopyCases[] = {
    {"BothSetsAllPresent",
     plus(diskLinkStyleFiles(111), {"POP1.STL", "BAL.STL"}),
     {"--disk-link-styles", "--performance-styles"},
     0,
     "All Disk Link Styles copied!\n111 of 111 style files copied.\n"
     "All Performance Link Styles in UPS copied!\n2 of 2 style files copied.\n",
     0,
     asSet(plus(diskLinkStyleFiles(111), {"POP1.STL", "BAL.STL"}))},
    {"StyleUsedThreeTimesMissingCountsThreeAndIsNamedOnce",
     {"BAL.STL"},
     {"--performance-styles"},
     1,
     "3 Performance Link Styles NOT copied\n1 of 2 style files copied.\n",
     1,
     {"BAL.STL"}},
    {"OneDiskLinkStyleMissing",
     diskLinkStyleFiles(110),
     {"--disk-link-styles"},
     1,
     "1 Disk Link Styles NOT copied\n110 of 111 style files copied.\n",
     1,
     asSet(diskLinkStyleFiles(110))},
    {"BothSetsReportedInTurnWhenTheFirstFails",
     {"POP1.STL", "BAL.STL"},
     {"--performance-styles", "--disk-link-styles"},
     1,
     "111 Disk Link Styles NOT copied\n0 of 111 style files copied.\n"
     "All Performance Link Styles in UPS copied!\n2 of 2 style files copied.\n",
     111,
     {"POP1.STL", "BAL.STL"}},
};

INSTANTIATE_TEST_SUITE_P(Sets, CopyStylesTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CopyStylesReport, NamesAMissingFileOnceWithTheMemoriesThatNeedIt) {
    TempDir dir;
    writeFloppyFileAndFolders(dir);
    // With BAL.STL present, POP1.STL is the only failure, so the whole error stream can be
    // compared with one exact line.
    writeText(dir / "from" / "BAL.STL", "new");

    const CliRun run =
        runCli({"copy-styles", (dir / "memories.ups").string(), "--from", (dir / "from").string(),
                "--to", (dir / "to").string(), "--performance-styles"});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "relinkor-cli: POP1.STL: NOT copied (needed by 3 memories): no file \"" +
                           (dir / "from" / "POP1.STL").string() + "\"\n");
}

} // namespace
} // namespace relinkor::testing
