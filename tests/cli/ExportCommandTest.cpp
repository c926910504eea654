// `export`: the workbook is written, the UPS file is left alone.

#include "export/WorkbookArchiveCheck.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

/// Runs relinkor-cli with `args` in `folder`, its standard output going to
/// the regular file `folder`/captured.txt (so that /dev/stdout leads on to a
/// regular file); what it printed there comes back as `out`.
CliRun runCliWithOutputToFile(const fs::path& folder, const std::vector<std::string>& args) {
    std::vector<std::string> shellArgs{"-c",
                                       "cd \"$1\" && shift && exec \"$0\" \"$@\" >captured.txt",
                                       RELINKOR_CLI_PATH, folder.string()};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    CliRun run = runProgram("/bin/sh", shellArgs);
    const auto captured = readAllBytes(folder / "captured.txt");
    run.out.assign(captured.begin(), captured.end());
    return run;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(ExportCommandTest, WritesTheWorkbookAndSaysFileCreated) {
    TempDir dir;
    UpsFixture fixture;
    fixture.externalStyle(0, "POP1", 5).song(0, "SONG", 3);
    fixture.writeTo(dir / "memories.ups");
    // An existing file of the name is replaced (one that is no UPS file).
    UpsFixture older(100);
    older.bytes()[0] = 'P';
    older.writeTo(dir / "table.xlsx");

    const CliRun run =
        runCli({"export", (dir / "memories.ups").string(), (dir / "table.xlsx").string()});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "File created!\n");
    EXPECT_EQ(run.err, "");
    const auto workbook = readAllBytes(dir / "table.xlsx");
    ASSERT_GE(workbook.size(), 4u);
    EXPECT_EQ(std::string(workbook.begin(), workbook.begin() + 2), "PK") << "an .xlsx is a zip";
    EXPECT_EQ(byteDifferences(readAllBytes(dir / "memories.ups"), fixture.bytes()), "");
}

struct WorkbookNameCase {
    const char* name;
    const char* out;     // as given on the command line
    const char* written; // the one file it writes
};

void PrintTo(const WorkbookNameCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportNameTest : public ::testing::TestWithParam<WorkbookNameCase> {};

TEST_P(ExportNameTest, WritesAnXlsxWorkbookUnderTheNameGivenOrWithXlsxAdded) {
    TempDir dir;
    UpsFixture().writeTo(dir / "memories.ups");

    const CliRun run =
        runCli({"export", (dir / "memories.ups").string(), (dir / GetParam().out).string()});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "File created!\n");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"memories.ups", GetParam().written}));
}

const WorkbookNameCase kWorkbookNameCases[] = {
    {"WithoutExtension", "gig", "gig.xlsx"},
    {"WithXlsx", "gig.xlsx", "gig.xlsx"},
    {"WithXlsxInCapitals", "GIG.XLSX", "GIG.XLSX"},
    {"DotsInsideTheName", "gig.2024.xlsx", "gig.2024.xlsx"},
    {"HiddenNameWithoutExtension", ".gig", ".gig.xlsx"},
};

INSTANTIATE_TEST_SUITE_P(Names, ExportNameTest, ::testing::ValuesIn(kWorkbookNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct SpecialTargetCase {
    const char* name;
    const char* out; // OUT as given, in the folder of the UPS file
};

void PrintTo(const SpecialTargetCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportSpecialTargetTest : public ::testing::TestWithParam<SpecialTargetCase> {};

// Standard output goes to a regular file here, so that a name for it leads
// on to that file: the export still refuses it, and writes nothing anywhere.
TEST_P(ExportSpecialTargetTest, IsRefusedAsASpecialFileAndNothingIsWritten) {
    TempDir dir;
    UpsFixture fixture;
    fixture.externalStyle(0, "POP1", 5);
    fixture.writeTo(dir / "memories.ups");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);

    const CliRun run =
        runCliWithOutputToFile(dir.path(), {"export", "memories.ups", GetParam().out});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("relinkor-cli: ") + GetParam().out +
                           ": Cannot write the file: it is not a regular file (a device or "
                           "other special file).\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"captured.txt", "memories.ups", "pipe"}));
    EXPECT_EQ(byteDifferences(readAllBytes(dir / "memories.ups"), fixture.bytes()), "");
}

const SpecialTargetCase kSpecialTargetCases[] = {
    {"StandardOutput", "/dev/stdout"},
    {"StandardOutputByNumber", "/dev/fd/1"},
    {"StandardOutputOfTheProcess", "/proc/self/fd/1"},
    {"StandardOutputWithXlsx", "/dev/stdout.xlsx"},
    {"AFifo", "pipe"},
    {"ADevice", "/dev/null"},
};

INSTANTIATE_TEST_SUITE_P(Targets, ExportSpecialTargetTest, ::testing::ValuesIn(kSpecialTargetCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct ExportVerbosityCase {
    const char* name;
    std::vector<std::string> options;
    const char* out; // WORKBOOK standing for the workbook's absolute path
};

void PrintTo(const ExportVerbosityCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportVerbosityTest : public ::testing::TestWithParam<ExportVerbosityCase> {};

// OUT is given relative to the folder the program runs in; --verbose names
// the workbook by its absolute path, after the unchanged "File created!".
TEST_P(ExportVerbosityTest, SaysFileCreatedAndWithVerboseWhichFile) {
    TempDir dir;
    UpsFixture().writeTo(dir / "memories.ups");
    std::vector<std::string> args{"export", "memories.ups", "gig"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());

    const CliRun run = runCliWithOutputToFile(dir.path(), args);

    EXPECT_EQ(run.status, 0) << run.err;
    std::string expected = GetParam().out;
    const auto at = expected.find("WORKBOOK");
    if (at != std::string::npos) {
        expected.replace(at, 8, fs::absolute(dir / "gig.xlsx").string());
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_regular_file(dir / "gig.xlsx"));
}

const ExportVerbosityCase kExportVerbosityCases[] = {
    {"Plain", {}, "File created!\n"},
    {"Verbose", {"--verbose"}, "File created!\nWritten: WORKBOOK\n"},
    {"Quiet", {"--quiet"}, ""},
};

INSTANTIATE_TEST_SUITE_P(Options, ExportVerbosityTest, ::testing::ValuesIn(kExportVerbosityCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ExportVerbosityTest, QuietAndVerboseExcludeEachOther) {
    TempDir dir;
    UpsFixture().writeTo(dir / "memories.ups");

    const CliRun run = runCli({"export", (dir / "memories.ups").string(), (dir / "gig").string(),
                               "--quiet", "--verbose"});

    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(fs::exists(dir / "gig.xlsx"));
}

struct StandardOutputCase {
    const char* name;
    bool toRegularFile; // standard output a regular file, else a pipe
    std::vector<std::string> options;
};

void PrintTo(const StandardOutputCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportToStandardOutputTest : public ::testing::TestWithParam<StandardOutputCase> {};

// "-" writes the workbook's bytes to standard output, and nothing else there
// ("File created!" and --verbose's line would spoil the workbook).
TEST_P(ExportToStandardOutputTest, WritesTheWholeWorkbookAndNothingElse) {
    TempDir dir;
    UpsFixture fixture;
    fixture.externalStyle(0, "POP1", 5).song(0, "SONG", 3);
    fixture.writeTo(dir / "memories.ups");
    std::vector<std::string> args{"export", "memories.ups", "-"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());

    CliRun run;
    if (GetParam().toRegularFile) {
        run = runCliWithOutputToFile(dir.path(), args);
        fs::remove(dir / "captured.txt");
    } else {
        args[1] = (dir / "memories.ups").string();
        run = runCli(args);
    }

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const fs::path received = dir / "received.xlsx";
    std::ofstream(received, std::ios::binary) << run.out;
    EXPECT_NO_THROW(requireCompleteWorkbook(received, "received.xlsx"));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"memories.ups", "received.xlsx"}));
    EXPECT_EQ(byteDifferences(readAllBytes(dir / "memories.ups"), fixture.bytes()), "");
}

const StandardOutputCase kStandardOutputCases[] = {
    {"ToAPipe", false, {}},
    {"ToARegularFile", true, {}},
    {"Verbose", false, {"--verbose"}},
};

INSTANTIATE_TEST_SUITE_P(Outputs, ExportToStandardOutputTest,
                         ::testing::ValuesIn(kStandardOutputCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ExportToStandardOutputTest, ATerminalIsRefusedAndNothingIsWritten) {
    const char* const python = "/usr/bin/python3";
    if (!fs::exists(python)) {
        GTEST_SKIP() << "no " << python << " to give the program a terminal";
    }
    TempDir dir;
    UpsFixture().writeTo(dir / "memories.ups");
    // The program's standard output is a new pseudo-terminal; what reaches
    // it comes back on this standard output.
    const char* const onTerminal = "import os, pty, subprocess, sys\n"
                                   "main, side = pty.openpty()\n"
                                   "status = subprocess.call(sys.argv[1:], stdout=side)\n"
                                   "os.close(side)\n"
                                   "try:\n"
                                   "    sys.stdout.write(os.read(main, 65536).decode('latin-1'))\n"
                                   "except OSError:\n"
                                   "    pass\n"
                                   "sys.exit(status)\n";

    const CliRun run = runProgram(python, {"-c", onTerminal, RELINKOR_CLI_PATH, "export",
                                           (dir / "memories.ups").string(), "-"});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "relinkor-cli: -: Standard output is a terminal, which cannot show a "
                       "workbook; redirect it to a file or a pipe. Nothing was written.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"memories.ups"}));
}

} // namespace
} // namespace relinkor::testing
