// FILE "-": show, list and check read the UPS file from standard input (here
// a pipe, which cannot seek) and name it "(standard input)" in their output
// and their messages; "-" given twice, a terminal on standard input and "-"
// for an edit are refused before any file is read; a file whose name begins
// with a dash is still a file after "--" or as ./- .

#include "core/backups/BackupStore.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kShownName = "(standard input)";

/// A gig that plays from the floppy, partly: a style there, another not.
UpsFixture gigFixture() {
    UpsFixture f;
    f.externalStyle(0, "POP1", 255).externalStyle(1, "BALLAD", 255).externalStyle(2, "JAZZ", 5);
    f.song(3, "INTRO", 3).performanceName(4, "Caf\xE9").equalizer(0, 1, 61, 0, 70);
    return f;
}

UpsFixture otherFixture() {
    UpsFixture f;
    f.externalStyle(9, "OTHER", 3);
    return f;
}

std::string textOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

enum class Input {
    Gig,             // the gig's bytes
    GigOfHugeLength, // the gig's bytes and more, past the largest file read whole
    NotUps,          // a line of text
    Incomplete       // the signature and a little more
};

std::string inputBytes(Input input) {
    switch (input) {
    case Input::Gig:
        return textOf(gigFixture().bytes());
    case Input::GigOfHugeLength: {
        std::string bytes = textOf(gigFixture().bytes());
        bytes.resize(std::size_t(16) * 1024 * 1024 + 1, '\0');
        return bytes;
    }
    case Input::NotUps:
        return "a text that is no UPS file\n";
    case Input::Incomplete:
        return std::string("USPrGMILHEAD") + std::string(500, '\0');
    }
    return {};
}

/// The folder a case runs in: another gig, a floppy folder with one style.
class InputFolder {
public:
    InputFolder() {
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        otherFixture().writeTo(dir_ / "other.ups");
        fs::create_directory(dir_ / "floppy");
        std::ofstream(dir_ / "floppy" / "POP1.STL", std::ios::binary) << "style";
    }
    ~InputFolder() { ::unsetenv("XDG_CONFIG_HOME"); }
    InputFolder(const InputFolder&) = delete;
    InputFolder& operator=(const InputFolder&) = delete;

    const fs::path& path() const { return dir_.path(); }

    CliRun run(const std::vector<std::string>& args, const ProgramOptions& given = {}) const {
        ProgramOptions options = given;
        options.workingFolder = dir_.path();
        return runProgram(RELINKOR_CLI_PATH, args, options);
    }

private:
    TempDir dir_;
};

struct ReadCase {
    const char* name;
    std::vector<std::string> args;
    Input input;
    int status;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class StandardInputReadTest : public ::testing::TestWithParam<ReadCase> {};

// Each case runs twice: once on the pipe, once on a copy of the input that
// is a file named "(standard input)". Both print the same, byte for byte.
TEST_P(StandardInputReadTest, PrintsWhatTheSameFileNamedAsStandardInputPrints) {
    const ReadCase& c = GetParam();
    InputFolder folder;
    const std::string bytes = inputBytes(c.input);
    std::ofstream(folder.path() / kShownName, std::ios::binary) << bytes;
    std::vector<std::string> fileArgs = c.args;
    for (auto& arg : fileArgs) {
        arg = arg == "-" ? kShownName : arg;
    }
    ProgramOptions piped;
    piped.input = bytes;

    const CliRun fromPipe = folder.run(c.args, piped);
    const CliRun fromFile = folder.run(fileArgs);

    EXPECT_EQ(fromPipe.status, c.status) << fromPipe.err;
    EXPECT_EQ(fromFile.status, c.status) << fromFile.err;
    EXPECT_EQ(fromPipe.out, fromFile.out);
    EXPECT_EQ(fromPipe.err, fromFile.err);
    EXPECT_NE(fromPipe.out + fromPipe.err, "");
}

const ReadCase kReadCases[] = {
    {"Show", {"show", "-"}, Input::Gig, 0},
    {"ShowBetweenFiles", {"show", "other.ups", "-", "other.ups"}, Input::Gig, 0},
    {"ShowAfterTwoDashes", {"show", "--", "-"}, Input::Gig, 0},
    {"ShowOfHugeLength", {"show", "-"}, Input::GigOfHugeLength, 0},
    {"List", {"list", "-"}, Input::Gig, 0},
    {"ListOfHugeLength", {"list", "--tsv", "-"}, Input::GigOfHugeLength, 0},
    {"ListTsvWithFilename", {"list", "--tsv", "-H", "-"}, Input::Gig, 0},
    {"ListTsvOfManyFiles", {"list", "--tsv", "-", "other.ups"}, Input::Gig, 0},
    {"ListAlignedOfManyFiles", {"list", "other.ups", "-"}, Input::Gig, 0},
    {"ListHtml", {"list", "--html", "-", "other.ups"}, Input::Gig, 0},
    {"Check", {"check", "-", "--drive", "Floppy=floppy", "--all"}, Input::Gig, 1},
    {"CheckTsvOfManyFiles",
     {"check", "other.ups", "-", "--drive", "Floppy=floppy", "--tsv"},
     Input::Gig,
     1},
    {"ShowNotUps", {"show", "-"}, Input::NotUps, 1},
    {"ListIncomplete", {"list", "other.ups", "-"}, Input::Incomplete, 1},
    {"CheckNotUps", {"check", "-", "--drive", "Floppy=floppy"}, Input::NotUps, 1},
};

INSTANTIATE_TEST_SUITE_P(Commands, StandardInputReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Refused before any file is read or written: nothing on standard output,
// other.ups as it was and no backup of it.
struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    bool terminal; // standard input is a terminal; else a pipe with a gig
    int status;
    std::string err;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

std::string twice(const std::string& command) {
    return "relinkor-cli: Standard input (\"-\") is given more than once; it can be read only "
           "once (a file called \"-\" is ./-). Run 'relinkor-cli " +
           command + " --help' for usage.\n";
}

const std::string kTerminal =
    "relinkor-cli: (standard input): Standard input is a terminal, not a UPS file: redirect the "
    "file into it (< gig.ups) or pipe it in. Nothing was read.\n";

std::string edited(const std::string& argument, const std::string& command) {
    return "relinkor-cli: " + argument +
           ": Standard input (\"-\") cannot be changed in place: name the UPS file itself (a "
           "file called \"-\" is ./-). Run 'relinkor-cli " +
           command + " --help' for usage.\n";
}

class StandardInputRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StandardInputRefusedTest, SaysWhyAndTouchesNoFile) {
    const RefusedCase& c = GetParam();
    InputFolder folder;
    ScopedDataHome home;
    ProgramOptions options;
    options.terminalInput = c.terminal;
    if (!c.terminal) {
        options.input = textOf(gigFixture().bytes());
    }

    const CliRun run = folder.run(c.args, options);

    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(byteDifferences(readAllBytes(folder.path() / "other.ups"), otherFixture().bytes()),
              "");
    EXPECT_TRUE(BackupStore(home.backupsRoot()).list(folder.path() / "other.ups").empty());
}

const RefusedCase kRefusedCases[] = {
    {"ShowTwice", {"show", "-", "-"}, false, 2, twice("show")},
    {"ListTwiceAmongFiles", {"list", "-", "other.ups", "-"}, false, 2, twice("list")},
    {"CheckTwiceAfterTwoDashes",
     {"check", "--drive", "Floppy=floppy", "--", "-", "-"},
     false,
     2,
     twice("check")},
    {"ShowOnTerminal", {"show", "-"}, true, 1, kTerminal},
    {"ListOnTerminalAfterAFile", {"list", "--tsv", "other.ups", "-"}, true, 1, kTerminal},
    {"CheckOnTerminal", {"check", "-", "--drive", "Floppy=floppy"}, true, 1, kTerminal},
    {"RelinkStyles",
     {"relink-styles", "-", "--to", "ID3"},
     false,
     2,
     edited("FILE", "relink-styles")},
    {"RelinkMidisAfterAFile",
     {"relink-midis", "other.ups", "-", "--to", "ID3"},
     false,
     2,
     edited("FILE", "relink-midis")},
    {"SetEq", {"set-eq", "-", "--low-gain", "6db"}, false, 2, edited("FILE", "set-eq")},
    {"TakeOver", {"take-over", "-", "--from", "other.ups"}, false, 2, edited("A", "take-over")},
    {"Restore", {"restore", "-"}, false, 2, edited("FILE", "restore")},
};

INSTANTIATE_TEST_SUITE_P(Commands, StandardInputRefusedTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Names that begin with a dash are files, standard input untouched (a
// terminal here, which a read of it would refuse).
struct DashNameCase {
    const char* name;
    std::vector<std::string> args;
    std::string outStart;
};

void PrintTo(const DashNameCase& c, std::ostream* os) {
    *os << c.name;
}

class DashNamedFileTest : public ::testing::TestWithParam<DashNameCase> {};

TEST_P(DashNamedFileTest, IsReadAsAFile) {
    const DashNameCase& c = GetParam();
    InputFolder folder;
    ScopedDataHome home;
    gigFixture().writeTo(folder.path() / "-dash.ups");
    gigFixture().writeTo(folder.path() / "-");
    ProgramOptions options;
    options.terminalInput = true;

    const CliRun run = folder.run(c.args, options);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0U) << run.out;
    EXPECT_EQ(run.err, "");
}

const DashNameCase kDashNameCases[] = {
    {"ShowAfterTwoDashes", {"show", "--", "-dash.ups"}, "File: -dash.ups\n"},
    {"ShowFileCalledDash", {"show", "./-"}, "File: ./-\n"},
    {"ListTsvFileColumn", {"list", "--tsv", "-H", "--", "-dash.ups"}, "-dash.ups\tA11\t"},
    {"EditFileCalledDash",
     {"set-eq", "./-", "--low-gain", "6db"},
     "Equalizer settings changed in UPS file!\n"},
};

INSTANTIATE_TEST_SUITE_P(Names, DashNamedFileTest, ::testing::ValuesIn(kDashNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
