// The relinkor program's own options, run as a separate process with a
// window system that does not exist: an option that opened a window would
// fail to start instead of printing.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts the relinkor binary as a child process, waits for it to end and checks its exit status
// and what it wrote to its two output streams. A test hands an argument list to runProgram,
// directly or through runWithoutWindowSystem, and gets a ProgramRun back by value. The streams
// pass through two files in a temporary folder that is removed before the assertions run. Accepted
// options must end with status 0 and an empty error stream, refused command lines with status 2
// and an empty output stream.
extern char** environ;

namespace {

struct ProgramRun {
    // Stays -1 when the child could not be started or was ended by a signal, so a test expecting 0
    // or 2 fails in both cases.
    int status = -1;
    std::string out;
    std::string err;
};

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs relinkor with `args` on the window system `windowSystem`
/// (QT_QPA_PLATFORM).
ProgramRun runProgram(const std::vector<std::string>& args, const std::string& windowSystem) {
    // The process ID keeps test processes that run at the same time apart. Runs within one process
    // use the same name in turn, which works because the folder is removed at the end of a run.
    const auto folder =
        std::filesystem::temp_directory_path() / ("relinkor-program-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string outPath = (folder / "stdout").string();
    const std::string errPath = (folder / "stderr").string();

    std::vector<std::string> envStrings;
    // The three variables are left out so that the child sees only the window system named below
    // and finds no real desktop. rfind with position 0 can match only at the start:
    // "MY_DISPLAY=:0" is kept.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("DISPLAY=", 0) != 0 &&
            text.rfind("WAYLAND_DISPLAY=", 0) != 0) {
            envStrings.push_back(text);
        }
    }
    envStrings.push_back("QT_QPA_PLATFORM=" + windowSystem);
    std::vector<std::string> argvStrings{RELINKOR_PROGRAM_PATH};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings themselves, so the loop needs a reference, and
    // argvStrings must not grow or go away before the spawn. The same holds for envStrings below.
    for (auto& arg : argvStrings) {
        argv.push_back(arg.data());
    }
    // posix_spawn finds the end of both arrays by a null pointer.
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : envStrings) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens these files as its descriptors 1 and 2 before the program starts; the test's
    // own output is not redirected.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, RELINKOR_PROGRAM_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned == 0) {
        int wstatus = 0;
        // The files are complete only once the child has ended, so the wait comes before they are
        // read.
        if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) {
            run.status = WEXITSTATUS(wstatus);
        }
        run.out = readText(outPath);
        run.err = readText(errPath);
    }
    std::filesystem::remove_all(folder);
    return run;
}

/// Runs relinkor with `args` where no window can be opened.
ProgramRun runWithoutWindowSystem(const std::vector<std::string>& args) {
    return runProgram(args, "no-such-window-system");
}

struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    std::string outStart;
};

// GoogleTest finds this function by the argument's namespace and prints the row's name instead of
// its raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kUsageLine = "Usage: relinkor [UPS file]\n";

class ProgramOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ProgramOptions, PrintsToStandardOutputAndExitsWithNoWindow) {
    const auto& c = GetParam();
    const ProgramRun run = runWithoutWindowSystem(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind with position 0 returns 0 only when the output begins with outStart; the help text may
    // go on after the usage line.
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

// The lambda turns a row's name into the end of the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramOptions,
    ::testing::Values(
        OptionCase{"Help", {"--help"}, kUsageLine}, OptionCase{"ShortHelp", {"-h"}, kUsageLine},
        OptionCase{"HelpAfterAFileName", {"gig.ups", "--help"}, kUsageLine},
        OptionCase{"Version", {"--version"}, std::string("relinkor " RELINKOR_VERSION "\n")}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ProgramArguments, AnEmptyFileNameIsRefusedAsNoNameGiven) {
    const ProgramRun run = runWithoutWindowSystem({""});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "relinkor: No file name was given: name the UPS file to open. Run "
                       "'relinkor --help' for usage.\n");
}

/// The last line of `text`, with its newline.
std::string lastLine(const std::string& text) {
    // The search starts before the final newline: in "warn\nmsg\n", 9 characters long, it starts
    // at 7, finds the newline at 4 and returns "msg\n". The size check keeps the unsigned
    // subtraction from wrapping; a text of one line comes back whole.
    const std::size_t end = text.size() > 1 ? text.rfind('\n', text.size() - 2) : std::string::npos;
    return end == std::string::npos ? text : text.substr(end + 1);
}

struct UsageErrorCase {
    const char* name;
    std::vector<std::string> args;
    std::string err;
};

// Found once Qt has taken its own options: the window system is there, and
// the program ends before it opens a window.
TEST(ProgramArguments, AWrongCommandLineIsNamedAsTheProgramsOwnAndExitsWithTwo) {
    const UsageErrorCase rows[] = {
        {"UnknownOption",
         {"--bogus"},
         "relinkor: Unknown option --bogus. Run 'relinkor --help' for usage.\n"},
        {"UnknownShortOption",
         {"-x"},
         "relinkor: Unknown option -x. Run 'relinkor --help' for usage.\n"},
        {"TwoFiles",
         {"a.ups", "b.ups"},
         "relinkor: Only one UPS file can be opened at a time. Run 'relinkor --help' for "
         "usage.\n"},
    };
    for (const UsageErrorCase& row : rows) {
        // The rows share one test, so the trace tells which of them failed.
        SCOPED_TRACE(row.name);
        const ProgramRun run = runProgram(row.args, "offscreen");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Qt may warn about the environment first (XDG_RUNTIME_DIR); the
        // program's own message is the last line.
        EXPECT_EQ(lastLine(run.err), row.err);
    }
}

} // namespace
