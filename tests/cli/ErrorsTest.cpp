// Every way a command can fail: one line "relinkor-cli: PATH: message" on
// standard error, PATH as given, the exit status scripts rely on, nothing on
// standard output, and the file untouched.

#include "config/BuildInfo.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/NoTarget.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

enum class FileKind { Valid, Missing, NotUps, Incomplete, Folder, OddHighGain };

/// Puts a file of `kind` at `path`; returns its bytes (empty for none).
std::vector<std::uint8_t> makeFile(FileKind kind, const std::filesystem::path& path) {
    switch (kind) {
    case FileKind::Missing:
        return {};
    case FileKind::Folder:
        std::filesystem::create_directory(path);
        return {};
    case FileKind::NotUps: {
        UpsFixture fixture; // complete, but for the case of one letter
        fixture.bytes()[11] = 'd';
        fixture.writeTo(path);
        return fixture.bytes();
    }
    case FileKind::Incomplete: {
        UpsFixture fixture(2000);
        fixture.writeTo(path);
        return fixture.bytes();
    }
    case FileKind::OddHighGain: {
        UpsFixture fixture;
        fixture.equalizer(0, 0, 64, 0, 90);
        fixture.writeTo(path);
        return fixture.bytes();
    }
    case FileKind::Valid:
        break;
    }
    UpsFixture fixture;
    fixture.externalStyle(0, "POP", 5).song(0, "SONG", 5);
    fixture.writeTo(path);
    return fixture.bytes();
}

struct ErrorCase {
    const char* name;
    FileKind file;
    std::vector<std::string> args; // "FILE" stands for the file's path, "DIR/" for its folder
    int expectedStatus;
    std::string expectedErr; // the whole line, or a part of it when partial; "{FILE}" and
                             // "{DIR}" stand for the file's path and its folder's
    bool partial;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

std::string withPaths(std::string text, const std::filesystem::path& file,
                      const std::filesystem::path& dir) {
    for (const auto& [token, value] : {std::pair{std::string("{FILE}"), file.string()},
                                       std::pair{std::string("{DIR}"), dir.string()}}) {
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token)) {
            text.replace(at, token.size(), value);
        }
    }
    return text;
}

/// The report of a failure about the UPS file.
std::string aboutFile(const std::string& message) {
    return "relinkor-cli: {FILE}: " + message;
}

/// The report of a command line that is wrong before any file is named.
std::string usage(const std::string& message) {
    return "relinkor-cli: " + message;
}

class ErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTest, ReportsOneLineAndLeavesTheFileAlone) {
    const auto& c = GetParam();
    TempDir dir;
    const auto path = dir / "memories.ups";
    const auto bytes = makeFile(c.file, path);
    std::vector<std::string> args = c.args;
    for (auto& arg : args) {
        if (arg == "FILE") {
            arg = path.string();
        } else if (arg.rfind("DIR/", 0) == 0) {
            arg = (dir / arg.substr(4)).string();
        }
    }

    const CliRun run = runCli(args);

    EXPECT_EQ(run.status, c.expectedStatus);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    const std::string expected = withPaths(c.expectedErr, path, dir.path());
    if (c.partial) {
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    } else {
        EXPECT_EQ(run.err, expected + "\n");
    }
    if (c.expectedStatus == 2) {
        EXPECT_NE(run.err.find("--help' for usage."), std::string::npos) << run.err;
    }
    if (!bytes.empty()) {
        EXPECT_EQ(byteDifferences(readAllBytes(path), bytes), "");
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path(), path) << "nothing else is written";
    }
}

const std::string kNotUps = aboutFile("This is not a Zarnu UPS-file!");
// An empty name is no path to name: the report is the message alone.
// An empty name is a wrong command line (exit status 2) in every command.
std::string noFileName(const std::string& command) {
    return usage("FILE: No file name was given: name the UPS file to open. Run 'relinkor-cli " +
                 command + " --help' for usage.");
}
const std::string kMissing =
    aboutFile("Cannot open the file for reading: No such file or directory.");
const std::string kIncomplete = aboutFile("The file is an incomplete UPS file: it holds 2000 "
                                          "bytes, a complete one at least 89469.");

const ErrorCase kErrorCases[] = {
    // The file is not what the command needs: exit 1, the core's message.
    {"ShowMissingFile", FileKind::Missing, {"show", "FILE"}, 1, kMissing, false},
    {"RelinkMissingFile",
     FileKind::Missing,
     {"relink-styles", "FILE", "--to", "ID0"},
     1,
     kMissing,
     false},
    {"ShowNotUps", FileKind::NotUps, {"show", "FILE"}, 1, kNotUps, false},
    {"StylesNotUps", FileKind::NotUps, {"relink-styles", "FILE", "--to", "ZIP"}, 1, kNotUps, false},
    {"MidisNotUps", FileKind::NotUps, {"relink-midis", "FILE", "--to", "ZIP"}, 1, kNotUps, false},
    {"EqualizerNotUps",
     FileKind::NotUps,
     {"set-eq", "FILE", "--low-gain", "3db"},
     1,
     kNotUps,
     false},
    {"DryRunNotUps",
     FileKind::NotUps,
     {"relink-styles", "FILE", "--to", "ZIP", "--dry-run"},
     1,
     kNotUps,
     false},
    {"ShowIncomplete", FileKind::Incomplete, {"show", "FILE"}, 1, kIncomplete, false},
    {"MidisIncomplete",
     FileKind::Incomplete,
     {"relink-midis", "FILE", "--to", "ID3"},
     1,
     kIncomplete,
     false},
    {"EqualizerIncomplete", FileKind::Incomplete, {"set-eq", "FILE"}, 1, kIncomplete, false},
    {"ShowFolder",
     FileKind::Folder,
     {"show", "FILE"},
     1,
     aboutFile("The file is a folder, not a file."),
     false},
    {"StylesFolder",
     FileKind::Folder,
     {"relink-styles", "FILE", "--to", "ID1"},
     1,
     aboutFile("The file is a folder"),
     true},
    // An empty name: said as such, never taken for the current folder.
    {"ShowEmptyName", FileKind::Valid, {"show", ""}, 2, noFileName("show"), false},
    {"ListEmptyName", FileKind::Valid, {"list", ""}, 2, noFileName("list"), false},
    {"RelinkEmptyName",
     FileKind::Valid,
     {"relink-midis", "", "--to", "ID1"},
     2,
     noFileName("relink-midis"),
     false},
    {"EqualizerEmptyName",
     FileKind::Valid,
     {"set-eq", "", "--low-gain", "3db"},
     2,
     noFileName("set-eq"),
     false},
    {"RestoreEmptyName", FileKind::Valid, {"restore", ""}, 2, noFileName("restore"), false},
    {"CopyEmptyUpsName",
     FileKind::Valid,
     {"copy-styles", "", "--from", "DIR/", "--to", "DIR/", "--disk-link-styles"},
     2,
     noFileName("copy-styles"),
     false},
    {"ExportEmptyUpsName",
     FileKind::Valid,
     {"export", "", "DIR/out.xlsx"},
     2,
     noFileName("export"),
     false},
    {"ExportEmptyWorkbookName",
     FileKind::Valid,
     {"export", "FILE", ""},
     2,
     usage("OUT: No file name was given for the spreadsheet. Run 'relinkor-cli export --help' "
           "for usage."),
     false},
    {"CopyFromEmptyName",
     FileKind::Valid,
     {"copy-styles", "FILE", "--from", "", "--to", "DIR/", "--disk-link-styles"},
     2,
     usage("--from: no folder name was given. Run 'relinkor-cli copy-styles --help' for usage."),
     false},
    {"CopyToEmptyName",
     FileKind::Valid,
     {"copy-styles", "FILE", "--from", "DIR/", "--to", "", "--disk-link-styles"},
     2,
     usage("--to: no folder name was given. Run 'relinkor-cli copy-styles --help' for usage."),
     false},

    // The command line is wrong: exit 2, a hint to --help, nothing read.
    {"BadTarget",
     FileKind::Valid,
     {"relink-styles", "FILE", "--to", testing::nameThatIsNoTarget()},
     2,
     usage("--to: \"" + testing::nameThatIsNoTarget() +
           "\" is not a link target; use ID0, ID1, ID2, ID3, ID4, ZIP, ID6 or "
           "Floppy. Run 'relinkor-cli relink-styles --help' for usage."),
     false},
    {"BadTargetEvenForMissingFile",
     FileKind::Missing,
     {"relink-midis", "FILE", "--to", "ID5"},
     2,
     "\"ID5\" is not a link target",
     true},
    {"TargetWithoutValue", FileKind::Valid, {"relink-midis", "FILE", "--to"}, 2, "--to", true},
    {"TargetMissing", FileKind::Valid, {"relink-styles", "FILE"}, 2, "--to is required", true},
    {"FileMissingFromCommandLine",
     FileKind::Valid,
     {"show"},
     2,
     usage("FILE is required. Run 'relinkor-cli show --help' for usage."),
     false},
    // An unknown command or option: said as such, with the name most likely
    // meant; a value after its option is no option, even with a dash.
    {"UnknownProgramOption",
     FileKind::Valid,
     {"--bogus", "show", "FILE"},
     2,
     usage("Unknown option --bogus. Run 'relinkor-cli --help' for usage."),
     false},
    {"UnknownShortProgramOption",
     FileKind::Valid,
     {"-V"},
     2,
     usage("Unknown option -V. Run 'relinkor-cli --help' for usage."),
     false},
    {"MisspelledCommand",
     FileKind::Valid,
     {"shwo", "FILE"},
     2,
     usage("Unknown command \"shwo\"; did you mean show? Run 'relinkor-cli --help' for usage."),
     false},
    {"CommandBegun",
     FileKind::Valid,
     {"copy", "FILE"},
     2,
     "Unknown command \"copy\"; did you mean copy-styles?",
     true},
    {"NoCommandNear",
     FileKind::Valid,
     {"frobnicate", "FILE"},
     2,
     usage("Unknown command \"frobnicate\". Run 'relinkor-cli --help' for usage."),
     false},
    {"MisspelledOption",
     FileKind::Valid,
     {"relink-styles", "FILE", "--to", "ID3", "--dryrun"},
     2,
     usage("Unknown option --dryrun; did you mean --dry-run? Run 'relinkor-cli relink-styles "
           "--help' for usage."),
     false},
    {"UnknownOptionAfterANegativeValue",
     FileKind::Valid,
     {"set-eq", "--low-gain", "-3db", "--bogus", "FILE"},
     2,
     usage("Unknown option --bogus. Run 'relinkor-cli set-eq --help' for usage."),
     false},
    {"DashedWordThatNamesNoFile",
     FileKind::Valid,
     {"show", "-gig.ups"},
     2,
     usage("Unknown option -gig.ups. Run 'relinkor-cli show --help' for usage."),
     false},
    {"HelpOfAnUnknownCommand",
     FileKind::Valid,
     {"help", "lsit"},
     2,
     "Unknown command \"lsit\"; did you mean list?",
     true},
    {"GainOutOfRange",
     FileKind::Valid,
     {"set-eq", "FILE", "--low-gain", "13db"},
     2,
     usage("--low-gain: \"13db\" is not an L-Gain setting; use one of -12db, -11db ... 12db. "
           "Run 'relinkor-cli set-eq --help' for usage."),
     false},
    {"GainWithoutUnit",
     FileKind::Valid,
     {"set-eq", "FILE", "--high-gain", "loud"},
     2,
     "is not an H-Gain setting",
     true},
    {"FrequencyOfTheOtherBand",
     FileKind::Valid,
     {"set-eq", "FILE", "--high-freq", "200Hz"},
     2,
     "--high-freq: \"200Hz\" is not an H-Freq setting; use 3kHz or 6kHz.",
     true},
    {"EqualizerByteNoEntryEncodes",
     FileKind::OddHighGain,
     {"set-eq", "FILE", "--low-gain", "1db"},
     2,
     aboutFile("Record 0 of the file holds H-Gain byte 90, which no setting encodes; give "
               "--high-gain to choose one. Nothing was written. Run 'relinkor-cli set-eq --help' "
               "for usage."),
     false},
    {"EqualizerByteNoEntryEncodesDryRun",
     FileKind::OddHighGain,
     {"set-eq", "FILE", "--dry-run"},
     2,
     "holds H-Gain byte 90",
     true},
    {"ListNotUps", FileKind::NotUps, {"list", "FILE", "--tsv"}, 1, kNotUps, false},
    {"ListIncomplete", FileKind::Incomplete, {"list", "FILE"}, 1, kIncomplete, false},
    {"ExportNotUps", FileKind::NotUps, {"export", "FILE", "DIR/out.xlsx"}, 1, kNotUps, false},
    {"ExportMissingFile",
     FileKind::Missing,
     {"export", "FILE", "DIR/out.xlsx"},
     1,
     kMissing,
     false},
    {"ExportIntoMissingFolder",
     FileKind::Valid,
     {"export", "FILE", "DIR/none/out.xlsx"},
     1,
     "relinkor-cli: {DIR}/none/out.xlsx: ",
     true},
    {"ExportOverTheUpsFile",
     FileKind::Valid,
     {"export", "FILE", "FILE"},
     1,
     aboutFile("The file is the UPS file itself; give the spreadsheet another name. Nothing was "
               "written."),
     false},
    {"ExportWithoutOut", FileKind::Valid, {"export", "FILE"}, 2, "OUT is required", true},
    {"CopyNotUps",
     FileKind::NotUps,
     {"copy-styles", "FILE", "--from", "DIR/", "--to", "DIR/", "--disk-link-styles"},
     1,
     kNotUps,
     false},
    {"CopyStylesNotOnFloppy",
     FileKind::Valid,
     {"copy-styles", "FILE", "--from", "DIR/", "--to", "DIR/", "--performance-styles"},
     1,
     aboutFile("Cannot copy the styles of memories.ups: its external styles must all be linked to "
               "Floppy (FDD), and they are not (1 links to ZIP (ID5)). Relink them first with "
               "relinkor-cli relink-styles FILE --to Floppy."),
     false},
    {"CopyNothingChosen",
     FileKind::Valid,
     {"copy-styles", "FILE", "--from", "DIR/", "--to", "DIR/"},
     2,
     usage("Choose what to copy: --disk-link-styles, --performance-styles or both. Run "
           "'relinkor-cli copy-styles --help' for usage."),
     false},
    {"CopyFromMissingFolder",
     FileKind::Valid,
     {"copy-styles", "FILE", "--from", "DIR/none", "--to", "DIR/", "--disk-link-styles"},
     2,
     "--from: Directory does not exist",
     true},
    {"CopyWithoutTo",
     FileKind::Valid,
     {"copy-styles", "FILE", "--from", "DIR/", "--disk-link-styles"},
     2,
     "--to is required",
     true},
    {"UnknownCommand",
     FileKind::Valid,
     {"frobnicate", "FILE"},
     2,
     usage("Unknown command \"frobnicate\". Run 'relinkor-cli --help' for usage."),
     false},
    {"NoCommand", FileKind::Valid, {}, 2, "Run 'relinkor-cli --help' for usage.", true},
    {"UnknownOption", FileKind::Valid, {"show", "FILE", "--verbose"}, 2, "--verbose", true},
    {"ExtraArgument",
     FileKind::Valid,
     {"export", "FILE", "DIR/a.xlsx", "DIR/b.xlsx"},
     2,
     "b.xlsx",
     true},
    {"ExportToAnotherExtension",
     FileKind::Valid,
     {"export", "FILE", "DIR/gig.csv"},
     2,
     "relinkor-cli: {DIR}/gig.csv: The export writes an .xlsx workbook, not a \".csv\" file; "
     "give OUT the extension .xlsx, or none to have it added. Nothing was written. Run "
     "'relinkor-cli export --help' for usage.",
     false},
    {"ExportToOldSpreadsheetExtension",
     FileKind::Valid,
     {"export", "FILE", "DIR/gig.xls"},
     2,
     "not a \".xls\" file",
     true},
};

INSTANTIATE_TEST_SUITE_P(Commands, ErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The hint about a file whose name begins with "-" is given when such a file
// is there to be meant, not for every mistyped short option.
TEST(DashedFileName, IsToldHowToNameItWhenSuchAFileExists) {
    TempDir dir;
    UpsFixture().writeTo(dir / "-gig.ups");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const CliRun run = runCli({"show", "-gig.ups"});
    std::filesystem::current_path(before);

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              usage("Unknown option -gig.ups; a FILE whose name begins with \"-\" goes after "
                    "\"--\" (relinkor-cli show -- -gig.ups). Run 'relinkor-cli show --help' "
                    "for usage.\n"));
}

TEST(CliInfoTest, VersionAndHelpGoToStandardOutput) {
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("relinkor-cli ") + build::kVersion + "\n");
    EXPECT_EQ(version.err, "");

    const CliRun help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* command :
         {"show", "list", "relink-styles", "relink-midis", "set-eq", "export", "copy-styles"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }

    const CliRun commandHelp = runCli({"set-eq", "--help"});
    EXPECT_EQ(commandHelp.status, 0);
    EXPECT_NE(commandHelp.out.find("--high-gain"), std::string::npos) << commandHelp.out;
}

} // namespace
} // namespace relinkor::testing
