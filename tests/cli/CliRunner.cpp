/*
 * Runs relinkor-cli as a child process whose standard output and error go to two files in a
 * temporary folder. It waits for the child to end and only then reads both files, so long output
 * cannot block the child as a full pipe would.
 */
#include "tests/cli/CliRunner.h"

#include "tests/support/UpsFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string.h>
#include <sys/wait.h>

extern char** environ;

namespace relinkor::testing {

namespace {
std::string readText(const std::filesystem::path& path) {
    const auto bytes = readAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

CliRun runCli(const std::vector<std::string>& args) {
    TempDir captures;
    const std::string outPath = (captures / "stdout").string();
    const std::string errPath = (captures / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    std::vector<std::string> argvStrings{RELINKOR_CLI_PATH};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : argvStrings) {
        // These pointers lead into `argvStrings`, which must not change until the child is
        // started.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, RELINKOR_CLI_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `posix_spawn` returns the error number itself and does not promise to set `errno`.
    if (spawned != 0) {
        throw std::runtime_error(std::string("cannot start relinkor-cli: ") + strerror(spawned));
    }
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) != pid) {
        throw std::runtime_error("cannot wait for relinkor-cli");
    }

    CliRun run;
    // A child ended by a signal gives -1, which no exit status can equal.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = readText(outPath);
    run.err = readText(errPath);
    return run;
}

} // namespace relinkor::testing
