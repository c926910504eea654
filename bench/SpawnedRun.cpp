/*
 * Starts a program with its output and error streams on pipes, collects what it writes and waits
 * for it to end. spawnedRun() keeps only the read ends and hands them to drain(), which empties
 * and closes them before waitpid is called.
 */
#include "bench/SpawnedRun.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace relinkor::bench {
namespace {

[[noreturn]] void failed(int error, const char* what) {
    throw std::system_error(error, std::generic_category(), what);
}

/// Reads both pipes until each is closed.
void drain(int outFd, int errFd, SpawnedRun& run) {
    // Both pipes are watched together because a child that fills one blocks until it is read;
    // emptying them in turn could leave both processes waiting.
    std::array<pollfd, 2> fds{pollfd{outFd, POLLIN, 0}, pollfd{errFd, POLLIN, 0}};
    std::array<std::string*, 2> into{&run.out, &run.err};
    std::array<char, 65536> buffer{};
    int open = 2;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed(errno, "poll");
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                into[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // End of file and read errors other than EINTR both finish this pipe. poll skips
                // negative descriptors, so -1 retires the slot.
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

SpawnedRun spawnedRun(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    if (pipe2(out.data(), O_CLOEXEC) != 0 || pipe2(err.data(), O_CLOEXEC) != 0) {
        failed(errno, "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The write ends must go before drain() runs: while this process held one, read would never
    // report end of file.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        // posix_spawn returns its error number instead of setting errno.
        failed(spawned, "posix_spawn");
    }
    SpawnedRun run;
    drain(out[0], err[0], run);
    int status = 0;
    // Waiting comes after draining, since a child stuck on a full pipe would never exit.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            failed(errno, "waitpid");
        }
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace relinkor::bench
