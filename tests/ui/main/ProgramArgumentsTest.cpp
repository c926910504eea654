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

extern char** environ;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs relinkor with `args` where no window can be opened.
ProgramRun runWithoutWindowSystem(const std::vector<std::string>& args) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("relinkor-program-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string outPath = (folder / "stdout").string();
    const std::string errPath = (folder / "stderr").string();

    std::vector<std::string> envStrings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("DISPLAY=", 0) != 0 &&
            text.rfind("WAYLAND_DISPLAY=", 0) != 0) {
            envStrings.push_back(text);
        }
    }
    envStrings.emplace_back("QT_QPA_PLATFORM=no-such-window-system");
    std::vector<std::string> argvStrings{RELINKOR_PROGRAM_PATH};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : argvStrings) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : envStrings) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
        if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) {
            run.status = WEXITSTATUS(wstatus);
        }
        run.out = readText(outPath);
        run.err = readText(errPath);
    }
    std::filesystem::remove_all(folder);
    return run;
}

struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    std::string outStart;
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kUsageLine = "Usage: relinkor [UPS file]\n";

class ProgramOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ProgramOptions, PrintsToStandardOutputAndExitsWithNoWindow) {
    const auto& c = GetParam();
    const ProgramRun run = runWithoutWindowSystem(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, ProgramOptions,
    ::testing::Values(
        OptionCase{"Help", {"--help"}, kUsageLine}, OptionCase{"ShortHelp", {"-h"}, kUsageLine},
        OptionCase{"HelpAfterAFileName", {"gig.ups", "--help"}, kUsageLine},
        OptionCase{"Version", {"--version"}, std::string("relinkor " RELINKOR_VERSION "\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramArguments, AnEmptyFileNameIsRefusedAsNoNameGiven) {
    const ProgramRun run = runWithoutWindowSystem({""});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No file name was given: name the UPS file to open. Run 'relinkor "
                       "--help' for usage.\n");
}

} // namespace
