/*
 * Runs test work or whole programs in forked children that have given up root or have a limit on
 * the size of files, and brings back their output. The set-up happens after the fork, so the test
 * process keeps its own rights and limits. A child writes into pipes; the parent closes its own
 * write ends, lets readBoth drain the streams to their end, and only then waits for the exit
 * status. ordinaryUser decides who takes root's place, and handToOrdinaryUser gives files to that
 * same user.
 */
#include "tests/faults/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace relinkor::testing {

namespace fs = std::filesystem;

namespace {

bool isRoot() {
    return geteuid() == 0;
}

/// Drops every right of root for good: supplementary groups, then the group,
/// then the user. Returns false (errno set) when any step fails or when root
/// could be regained.
bool becomeOrdinaryUser(const OrdinaryUser& user) {
    // Changing the groups needs root's rights, so the user has to go last. Setting the real,
    // effective and saved ids together leaves no saved id to return to.
    if (setgroups(0, nullptr) != 0 || setresgid(user.gid, user.gid, user.gid) != 0 ||
        setresuid(user.uid, user.uid, user.uid) != 0) {
        return false;
    }
    return setuid(0) != 0 && geteuid() == user.uid;
}

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0 && errno != EINTR) {
            return;
        }
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

/// Reads both pipes to their end, whichever has data first.
void readBoth(int outFd, int errFd, std::string& out, std::string& err) {
    // Reading one pipe to its end before the other could deadlock: a child that fills the unread
    // pipe blocks and never closes the first.
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        for (int i = 0; i < 2; ++i) {
            // poll skips a negative descriptor and clears its revents, so a closed stream can stay
            // in the array without being read again.
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

int exitStatusOf(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "waitpid");
        }
    }
    // A child ended by a signal has no exit status and gives -1, which no normal exit (0 to 255)
    // can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// No destructor closes the ends: the callers close the write ends, and readBoth closes the read
// ends it is given. O_CLOEXEC keeps the originals out of a program started by execv, while the
// copies that dup2 makes stay open there.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "pipe");
        }
        read = fds[0];
        write = fds[1];
    }
};

} // namespace

// Gives the current user when the tests do not run as root, otherwise "nobody", provided that it
// exists and a switch to it works. With an empty result the reason goes to whyNot, which may be
// null.
std::optional<OrdinaryUser> ordinaryUser(std::string* whyNot) {
    if (!isRoot()) {
        return OrdinaryUser{getuid(), getgid()};
    }
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) {
        if (whyNot != nullptr) {
            *whyNot = "the tests run as root and there is no user \"nobody\" to switch to";
        }
        return std::nullopt;
    }
    const OrdinaryUser user{nobody->pw_uid, nobody->pw_gid};
    // Tried in a child because the switch cannot be undone, and once per process: the static keeps
    // the answer, an empty text for success, for later calls.
    static const std::string probe = [&] {
        const pid_t pid = fork();
        if (pid == 0) {
            _exit(becomeOrdinaryUser(user) ? 0 : 1);
        }
        return pid > 0 && exitStatusOf(pid) == 0 ? std::string()
                                                 : std::string("cannot switch to \"nobody\"");
    }();
    if (!probe.empty()) {
        if (whyNot != nullptr) {
            *whyNot = "the tests run as root and may not switch users (" + probe + ")";
        }
        return std::nullopt;
    }
    return user;
}

void handToOrdinaryUser(const fs::path& path) {
    const auto user = ordinaryUser();
    if (!user || !isRoot()) {
        return;
    }
    auto hand = [&](const fs::path& p) {
        if (lchown(p.c_str(), user->uid, user->gid) != 0) {
            throw std::system_error(errno, std::generic_category(), "chown " + p.string());
        }
    };
    hand(path);
    // Asks about the path itself, so a link to a folder is handed over as a link (lchown does not
    // follow it either) and the folder behind it is not walked.
    if (fs::is_directory(fs::symlink_status(path))) {
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            hand(entry.path());
        }
    }
}

namespace {

// An exception cannot cross from the child to the parent, so its message becomes the returned
// text, marked by "exception: ".
std::string attempt(const std::function<std::string()>& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    }
}

/// Makes every later write past byte `limit` of a file fail with EFBIG
/// instead of ending the process.
bool limitWrites(std::size_t limit) {
    const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    // An ignored signal stays ignored across execv, so the limit gives EFBIG in programs started
    // by runProgram too.
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &rl) == 0;
}

/// Runs `work` in a child that `prepare` has set up, and returns its result.
std::string runInChild(const std::function<bool()>& prepare,
                       const std::function<std::string()>& work) {
    Pipe result;
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (pid == 0) {
        close(result.read);
        if (!prepare()) {
            writeAll(result.write, std::string("cannot set up the child: ") + std::strerror(errno));
            _exit(3);
        }
        writeAll(result.write, attempt(work));
        _exit(0); // no exit handlers: the parent owns the test's state
    }
    close(result.write);
    std::string text;
    std::string ignored;
    Pipe none; // an empty second stream for readBoth
    close(none.write);
    readBoth(result.read, none.read, text, ignored);
    const int status = exitStatusOf(pid);
    if (status != 0) {
        throw std::runtime_error("the child process ended with status " + std::to_string(status) +
                                 ": " + text);
    }
    return text;
}

} // namespace

std::string runAsOrdinaryUser(const std::function<std::string()>& work) {
    // Without root, work runs in this process and its changes to captured variables last. In a
    // child they are lost, and only the returned text comes back, so work should report through
    // that text.
    if (!isRoot()) {
        return attempt(work);
    }
    const auto user = ordinaryUser();
    if (!user) {
        throw std::runtime_error("no ordinary user to run as");
    }
    return runInChild([&] { return becomeOrdinaryUser(*user); }, work);
}

std::string runWithWriteLimit(std::size_t limit, const std::function<std::string()>& work) {
    return runInChild([&] { return limitWrites(limit); }, work);
}

ProcessRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options) {
    std::optional<OrdinaryUser> user;
    if (options.asOrdinaryUser && isRoot()) {
        user = ordinaryUser();
        if (!user) {
            throw std::runtime_error("no ordinary user to run as");
        }
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    Pipe out;
    Pipe err;
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (pid == 0) {
        dup2(out.write, STDOUT_FILENO);
        dup2(err.write, STDERR_FILENO);
        // The output is redirected first so that a failed set-up is told in run.err. Status 127
        // stands for this failure and for a failed execv; the text tells them apart.
        if ((user && !becomeOrdinaryUser(*user)) ||
            (options.writeLimit && !limitWrites(*options.writeLimit))) {
            writeAll(STDERR_FILENO, "cannot set up the child process\n");
            _exit(127);
        }
        execv(program.c_str(), argv.data());
        writeAll(STDERR_FILENO, "cannot start " + program + ": " + std::strerror(errno) + "\n");
        _exit(127);
    }
    close(out.write);
    close(err.write);
    ProcessRun run;
    readBoth(out.read, err.read, run.out, run.err);
    run.status = exitStatusOf(pid);
    return run;
}

} // namespace relinkor::testing
