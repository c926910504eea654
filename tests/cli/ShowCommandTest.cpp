// `show`: the four summary lines and the per-target breakdown, and the path
// that names each block.

#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/NoTarget.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

// Runs the command-line program's `show` on UPS files written to a temporary folder and checks
// what it prints. A ShowCase row alters a default fixture, and the whole of standard output must
// equal its text; a PathCase row lists relative paths, and only the lines that start with "File: "
// are compared. Both kinds set the program's working folder, so the relative names in the
// arguments can be found and the temporary folder's path stays out of the expected text. The last
// test has no table and moves the test process itself into the folder.
struct ShowCase {
    const char* name;
    std::function<void(UpsFixture&)> build;
    const char* expectedOut;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure would dump the row's raw bytes.
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowCommandTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowCommandTest, PrintsSummaryAndBreakdown) {
    TempDir dir;
    UpsFixture fixture;
    GetParam().build(fixture);
    fixture.writeTo(dir / "memories.ups");

    ProgramOptions options;
    options.workingFolder = dir.path();
    const CliRun run = runProgram(RELINKOR_CLI_PATH, {"show", "memories.ups"}, options);

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, GetParam().expectedOut);
    EXPECT_EQ(run.err, "");
    // `show` must leave the file alone: an empty text means that no byte differs from the fixture.
    EXPECT_EQ(byteDifferences(readAllBytes(dir / "memories.ups"), fixture.bytes()), "");
}

// The equalizer rows bound the gain bytes: 52 prints as -12db and 76 as 12db, that is byte minus
// 64, while 51 and 77 lie one step outside and print as "?(byte N)". Record 1 gets other values in
// the extremes row, and none of them may show up in the output.
const ShowCase kShowCases[] = {
    {"NothingLinked", [](UpsFixture&) {},
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"},
    {"StylesOnTwoDrivesSongsOnOne",
     [](UpsFixture& f) {
         // Codes 5, 5 and 255 count as two links to ZIP and one to Floppy, so the summary says
         // Mixed; both songs have code 3, so theirs can name ID3.
         f.externalStyle(0, "POP1", 5).externalStyle(1, "POP2", 5).externalStyle(9, "BALLAD", 255);
         f.song(2, "SONG1", 3).song(3, "SONG2", 3);
     },
     "File: memories.ups\n"
     "Styles: 3 links to Mixed ID's\n"
     "Midi's: 2 links to ID3\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"
     "Style links to ZIP (ID5): 2\n"
     "Style links to Floppy (FDD): 1\n"
     "Midi links to ID3: 2\n"},
    {"CodesWithoutMeaningMergeAsInternal",
     [](UpsFixture& f) {
         // Two different codes still make the summary say Mixed, though the breakdown puts both
         // under one Internal line with a count of 2.
         f.externalStyle(0, "X", testing::codeThatIsNoTarget()).externalStyle(1, "Y", 250);
     },
     "File: memories.ups\n"
     "Styles: 2 links to Mixed ID's\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"
     "Style links to Internal: 2\n"},
    {"SongNameStartingWithQuestionMarkIsNoSong",
     [](UpsFixture& f) { f.song(0, "?SONGXYZ", 3).song(1, "REAL", 6); },
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: 1 links to ID6\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"
     "Midi links to ID6: 1\n"},
    {"EqualizerExtremesOfRecordZeroOnly",
     [](UpsFixture& f) { f.equalizer(0, 1, 52, 1, 76).equalizer(1, 0, 70, 0, 60); },
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 400Hz, L-Gain -12db, H-Freq 6kHz, H-Gain 12db\n"},
    {"EqualizerBytesNoEntryEncodes", [](UpsFixture& f) { f.equalizer(0, 2, 51, 255, 77); },
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: None\n"
     "Equalizer: L-Freq ?(byte 2), L-Gain ?(byte 51), H-Freq ?(byte 255), H-Gain ?(byte 77)\n"},
};

// GoogleTest builds the test names from these, so a row's name must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, ShowCommandTest, ::testing::ValuesIn(kShowCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Each block is named by the path as given, so that files of one name in
// two folders are told apart; a control character in the path reaches the
// terminal replaced, as in a name read from the file.
struct PathCase {
    const char* name;
    std::vector<std::string> given; // from the folder "here"
    // The expected "File: " lines, in the order of the arguments.
    std::vector<std::string> fileLines;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ShowPathTest, NamesEachBlockByThePathAsGiven) {
    const PathCase& c = GetParam();
    TempDir dir;
    // A folder below the temporary one, so that a path through "../here" still ends inside it.
    const auto here = dir / "here";
    std::filesystem::create_directory(here);
    for (const auto& given : c.given) {
        const auto path = here / given;
        // For "./gig.ups" the parent exists already, which create_directories does not treat as an
        // error.
        std::filesystem::create_directories(path.parent_path());
        UpsFixture().writeTo(path);
    }
    std::vector<std::string> args{"show"};
    args.insert(args.end(), c.given.begin(), c.given.end());
    ProgramOptions options;
    options.workingFolder = here;

    const CliRun run = runProgram(RELINKOR_CLI_PATH, args, options);

    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> fileLines;
    for (const auto& line : linesOf(run.out)) {
        // rfind with position 0 can match only at the start of the line, so this is a starts-with
        // test.
        if (line.rfind("File: ", 0) == 0) {
            fileLines.push_back(line);
        }
    }
    // Comparing whole vectors checks the number and order of the blocks as well as their names.
    EXPECT_EQ(fileLines, c.fileLines) << run.out;
}

// The doubled slash and the dots must survive, so a normalised path would fail. In the last row
// the newline in "g\nig.ups" would break its "File: " line in two if it were printed raw.
const PathCase kPathCases[] = {
    {"TwoFoldersOneName", {"a/gig.ups", "b/gig.ups"}, {"File: a/gig.ups", "File: b/gig.ups"}},
    {"DotsKeptAsGiven",
     {"./gig.ups", "../here/a//gig.ups"},
     {"File: ./gig.ups", "File: ../here/a//gig.ups"}},
    {"ControlCharactersReplaced",
     {"e\x1b[2Jx/gig.ups", "t\tb/g\nig.ups"},
     {"File: e\uFFFD[2Jx/gig.ups", "File: t\uFFFDb/g\uFFFDig.ups"}},
};

INSTANTIATE_TEST_SUITE_P(Paths, ShowPathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& row) { return std::string(row.param.name); });

// "--" ends the options: a file named after it may begin with a dash.
TEST(ShowCommandOptionsEnd, AFileAfterTwoDashesMayBeginWithADash) {
    TempDir dir;
    UpsFixture().writeTo(dir / "-gig.ups");
    // The working folder belongs to the whole process, so it is kept here and put back after the
    // run; later tests would otherwise start in this test's folder.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());

    const CliRun run = runCli({"show", "--", "-gig.ups"});

    std::filesystem::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("File: -gig.ups\n", 0), 0U) << run.out;
}

} // namespace
} // namespace relinkor::testing
