// The help of relinkor-cli and of each command: the same text from --help
// and from `help`, every line within 80 columns, the exit statuses each
// command has, and a help or version that cannot be written is a failure.

#include "tests/cli/CliRunner.h"

#include <gtest/gtest.h>
#include <sstream>

namespace relinkor::testing {
namespace {

// Both suites start the built program as a child process and look only at its exit status and its
// two output streams. A help row is run twice, first with --help, whose text is searched line by
// line, then through the help command, whose text need only equal the first. The full-output rows
// instead go through a shell that points standard output at a device that takes no bytes.
struct HelpCase {
    const char* name;
    std::vector<std::string> helpArgs; // the help by --help
    std::vector<std::string> sameAs;   // the same help by the help command
    bool namesStylesNotCopied;         // the exit status of copy-styles
    // Rows that stop after their fourth value take this default. A row with statuses of its own
    // gives only the start of the footer, so it must end before the first line break.
    const char* exitStatus = "Exit status: 0 done; 1 the operation failed"; // how its footer begins
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HelpCase; otherwise a failure shows the raw bytes of the row.
void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpTest, FitsEightyColumnsAndIsTheSameBothWays) {
    const auto& c = GetParam();
    const CliRun run = runCli(c.helpArgs);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::istringstream lines(run.out);
    // size() counts bytes, so a character of several bytes counts as more than one column. A line
    // of 80 passes, one of 81 fails.
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80U) << line;
    }
    // Comparing two bools checks both ways: the words must be there in a row with true and absent
    // in a row with false.
    EXPECT_EQ(run.out.find("NOT copied") != std::string::npos, c.namesStylesNotCopied) << run.out;
    EXPECT_NE(run.out.find(c.exitStatus), std::string::npos) << run.out;
    // The first and the last place found are the same only if the text occurs once. If it were
    // absent both would be npos, but the line above has already asked for it.
    EXPECT_EQ(run.out.find("Exit status:"), run.out.rfind("Exit status:")) << "one footer";

    const CliRun same = runCli(c.sameAs);
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, run.out);
}

const HelpCase kHelpCases[] = {
    {"Program", {"--help"}, {"help"}, true},
    {"Show", {"show", "--help"}, {"help", "show"}, false},
    {"List", {"list", "--help"}, {"help", "list"}, false},
    {"RelinkStyles", {"relink-styles", "--help"}, {"help", "relink-styles"}, false},
    {"RelinkMidis", {"relink-midis", "--help"}, {"help", "relink-midis"}, false},
    {"SetEq", {"set-eq", "--help"}, {"help", "set-eq"}, false},
    {"Backups",
     {"backups", "--help"},
     {"help", "backups"},
     false,
     "Exit status: 0 backups are listed; 1 the file has none"},
    {"Diff",
     {"diff", "--help"},
     {"help", "diff"},
     false,
     "Exit status: 0 the files are the same (or one file named twice); 1 they"},
    {"Check",
     {"check", "--help"},
     {"help", "check"},
     false,
     "Exit status: 0 every file checked was found; 1 a file is missing"},
    {"Collect",
     {"collect", "--help"},
     {"help", "collect"},
     false,
     "Exit status: 0 the folder holds everything needed; 1 a file is missing"},
    {"TakeOver", {"take-over", "--help"}, {"help", "take-over"}, false},
    {"Restore", {"restore", "--help"}, {"help", "restore"}, false},
    {"Export", {"export", "--help"}, {"help", "export"}, false},
    {"CopyStyles",
     {"copy-styles", "--help"},
     {"help", "copy-styles"},
     true,
     "Exit status: 0 done; 1 the operation failed or some styles were NOT copied"},
    {"Help", {"help", "--help"}, {"help", "help"}, false},
};

INSTANTIATE_TEST_SUITE_P(Commands, HelpTest, ::testing::ValuesIn(kHelpCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct FullOutputCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const FullOutputCase& c, std::ostream* os) {
    *os << c.name;
}

class FullOutputTest : public ::testing::TestWithParam<FullOutputCase> {};

// Standard output on /dev/full: nothing can be written, and the program says so.
TEST_P(FullOutputTest, FailsWithAMessage) {
    // After -c and the script, sh takes the program's path as $0 and the rest as "$@", so no
    // argument needs quoting. With exec the program replaces the shell, and the status is its own.
    std::vector<std::string> args{"-c", "exec \"$0\" \"$@\" >/dev/full", RELINKOR_CLI_PATH};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());

    const ProcessRun run = runProgram("/bin/sh", args);

    EXPECT_EQ(run.status, 1);
    // Only standard output is redirected, so the message still arrives here, and it must be the
    // whole of standard error.
    EXPECT_EQ(run.err, "relinkor-cli: cannot write to standard output\n");
}

const FullOutputCase kFullOutputCases[] = {
    {"Help", {"--help"}},
    {"Version", {"--version"}},
    {"CommandHelp", {"show", "--help"}},
    {"HelpCommand", {"help", "set-eq"}},
};

INSTANTIATE_TEST_SUITE_P(HelpAndVersion, FullOutputTest, ::testing::ValuesIn(kFullOutputCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
