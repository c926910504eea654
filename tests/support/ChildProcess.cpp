#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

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
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = (outFd >= 0 ? 1 : 0) + (errFd >= 0 ? 1 : 0);
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        for (int i = 0; i < 2; ++i) {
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

/// The far side of a pseudo-terminal, opened for the program's standard
/// input, and its near side, held open while the program runs.
struct PseudoTerminal {
    int near = -1;
    int far = -1;
    PseudoTerminal() {
        near = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        const char* name =
            near >= 0 && grantpt(near) == 0 && unlockpt(near) == 0 ? ptsname(near) : nullptr;
        far = name != nullptr ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
        if (far < 0) {
            throw std::system_error(errno, std::generic_category(), "pseudo-terminal");
        }
    }
};

/// Starts a process that writes `bytes` into `pipe` and ends; the program
/// on the other side reads them as its standard input.
pid_t startFeeding(Pipe& pipe, const std::string& bytes) {
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (pid == 0) {
        // Only the program holds the reading end: when it ends without
        // reading everything, the writes fail and this process ends too.
        close(pipe.read);
        writeAll(pipe.write, bytes);
        _exit(0);
    }
    return pid;
}

/// Copies of the files a program run as the ordinary user needs, in a
/// folder that user may enter. A clone of the project under a home folder
/// that only its owner may enter (root's /root, mode 0700) holds the build,
/// so the ordinary user can neither start a program there nor read a file
/// beside it. Each file is copied once per test process; the folder goes
/// when the process ends.
class ReachableCopies {
public:
    static ReachableCopies& instance() {
        static ReachableCopies copies;
        return copies;
    }

    /// The copy of `path`, made on first use; `executable` makes it 0755, else 0644.
    fs::path copyOf(const fs::path& path, bool executable) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto known = copies_.find(path);
        if (known != copies_.end()) {
            return known->second;
        }
        if (folder_.empty()) {
            folder_ = makeOpenFolder();
        }
        const fs::path copy =
            folder_ / (std::to_string(copies_.size()) + "-" + path.filename().string());
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, executable ? fs::perms(0755) : fs::perms(0644));
        copies_.emplace(path, copy);
        return copy;
    }

    ReachableCopies(const ReachableCopies&) = delete;
    ReachableCopies& operator=(const ReachableCopies&) = delete;

private:
    ReachableCopies() = default;
    ~ReachableCopies() {
        if (!folder_.empty()) {
            std::error_code ignored;
            fs::remove_all(folder_, ignored);
        }
    }

    static fs::path makeOpenFolder() {
        std::string pattern = (fs::temp_directory_path() / "relinkor-programs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        }
        fs::permissions(pattern, fs::perms(0755));
        return pattern;
    }

    std::mutex mutex_;
    fs::path folder_;
    std::map<fs::path, fs::path> copies_;
};

/// `options` (a sanitizer's "a=1:b=2" settings) with the file named by each
/// "suppressions=" setting replaced by its reachable copy.
std::string withReachableSuppressions(const std::string& options) {
    static const std::string key = "suppressions=";
    std::string result;
    std::size_t start = 0;
    while (start <= options.size()) {
        std::size_t end = options.find_first_of(": ", start);
        if (end == std::string::npos) {
            end = options.size();
        }
        std::string setting = options.substr(start, end - start);
        if (setting.compare(0, key.size(), key) == 0 && setting.size() > key.size()) {
            setting =
                key +
                ReachableCopies::instance().copyOf(setting.substr(key.size()), false).string();
        }
        result += setting;
        if (end < options.size()) {
            result += options[end];
        }
        start = end + 1;
    }
    return result;
}

/// The environment for a program run as the ordinary user: this process's,
/// with the sanitizers' suppression files replaced by reachable copies (a
/// sanitizer that cannot read its suppressions ends the program at once).
std::vector<std::string> environmentForOrdinaryUser() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        for (const char* name : {"ASAN_OPTIONS=", "LSAN_OPTIONS=", "UBSAN_OPTIONS="}) {
            const std::string prefix = name;
            if (text.compare(0, prefix.size(), prefix) == 0) {
                text = prefix + withReachableSuppressions(text.substr(prefix.size()));
            }
        }
        entries.push_back(std::move(text));
    }
    return entries;
}

} // namespace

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
    if (fs::is_directory(fs::symlink_status(path))) {
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            hand(entry.path());
        }
    }
}

namespace {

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
    // What the ordinary user runs and reads must lie where that user can reach it.
    const std::string toRun =
        user ? ReachableCopies::instance().copyOf(program, true).string() : program;
    std::vector<std::string> environment;
    if (user) {
        environment = environmentForOrdinaryUser();
    }
    std::vector<char*> envp;
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    Pipe out;
    Pipe err;
    if (options.closedOutput) {
        close(out.read);
        out.read = -1;
    }
    std::optional<Pipe> in;
    std::optional<PseudoTerminal> terminal;
    if (options.input) {
        in.emplace();
    } else if (options.terminalInput) {
        terminal.emplace();
    }
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (pid == 0) {
        dup2(out.write, STDOUT_FILENO);
        dup2(err.write, STDERR_FILENO);
        if (in || terminal) {
            dup2(in ? in->read : terminal->far, STDIN_FILENO);
        }
        if ((!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0) ||
            (user && !becomeOrdinaryUser(*user)) ||
            (options.writeLimit && !limitWrites(*options.writeLimit)) ||
            (options.fileSizeSignal && std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR)) {
            writeAll(STDERR_FILENO, "cannot set up the child process\n");
            _exit(127);
        }
        execve(toRun.c_str(), argv.data(), user ? envp.data() : environ);
        writeAll(STDERR_FILENO, "cannot start " + toRun + ": " + std::strerror(errno) + "\n");
        _exit(127);
    }
    close(out.write);
    close(err.write);
    pid_t feeder = -1;
    if (in) {
        feeder = startFeeding(*in, *options.input);
        close(in->read);
        close(in->write);
    }
    if (terminal) {
        close(terminal->far);
    }
    if (options.whileRunning) {
        options.whileRunning(pid);
    }
    ProcessRun run;
    readBoth(out.read, err.read, run.out, run.err);
    run.status = exitStatusOf(pid);
    if (feeder > 0) {
        exitStatusOf(feeder);
    }
    if (terminal) {
        close(terminal->near);
    }
    return run;
}

ChildEnd runUntilKilled(const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (pid == 0) {
        int code = 0;
        try {
            work();
        } catch (...) {
            code = 1;
        }
        _exit(code);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "waitpid");
        }
    }
    ChildEnd end;
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return end;
}

} // namespace relinkor::testing
