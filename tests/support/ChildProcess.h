#pragma once
// Running part of a test in a child process: as an ordinary user, or with a
// limit on how far into a file a write may reach.
//
// Running as an ordinary user. The tests often run as root
// (CI does), and root ignores file permissions, so a read-only file or an
// unwritable folder only proves something when the code under test runs
// without root's rights. When the test runs as root, the work is done in a
// child process that has switched to the user "nobody"; otherwise the test
// already is an ordinary user and the work runs in place.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace relinkor::testing {

struct OrdinaryUser {
    uid_t uid;
    gid_t gid;
};

/// The user the permission cases run as, or nullopt with `whyNot` set when
/// none can be had (root that may not switch users, no "nobody" account).
std::optional<OrdinaryUser> ordinaryUser(std::string* whyNot = nullptr);

/// Makes `path` (and, for a folder, everything in it) belong to the ordinary
/// user, so that only its permission bits stand between that user and it.
void handToOrdinaryUser(const std::filesystem::path& path);

/// Runs `work` as the ordinary user and returns what it returned. Anything
/// `work` throws comes back as "exception: " and its message.
std::string runAsOrdinaryUser(const std::function<std::string()>& work);

/// Runs `work` in a child process in which a write that would reach past
/// byte `limit` of any file fails with "File too large" (RLIMIT_FSIZE), as a
/// failing device would fail it part-way, and returns what `work` returned.
std::string runWithWriteLimit(std::size_t limit, const std::function<std::string()>& work);

/// How a child process that ran `work` ended.
struct ChildEnd {
    bool killed = false; // by SIGKILL (kill -9)
    int status = -1;     // its exit status when it exited: 0 when `work` returned
};

/// Runs `work` in a child process that `work` itself, or a thread it starts,
/// may end with kill -9 at any moment (raise(SIGKILL)); the child exits
/// with 0 when `work` returns and 1 when it throws, without running the
/// process's exit handlers.
ChildEnd runUntilKilled(const std::function<void()>& work);

struct ProcessRun {
    int status = -1; // exit status; -1 when the process did not exit normally
    std::string out;
    std::string err;
};

struct ProgramOptions {
    bool asOrdinaryUser = false;
    std::optional<std::size_t> writeLimit; // as for runWithWriteLimit
    /// With writeLimit: the program starts with SIGXFSZ as the system sets
    /// it (ending the process), not ignored.
    bool fileSizeSignal = false;
    /// Standard output is a pipe whose reading end is closed before the
    /// program starts: its first write meets a closed pipe (SIGPIPE, EPIPE).
    bool closedOutput = false;
    /// Standard input is a pipe that gives these bytes and then ends; the
    /// bytes are written while the program runs, however many there are.
    std::optional<std::string> input = {};
    /// Standard input is a terminal (a pseudo-terminal nobody types into).
    bool terminalInput = false;
    /// The folder the program starts in; the test's own when empty.
    std::filesystem::path workingFolder = {};
    /// Called with the program's process id once it runs, before its output
    /// is read (to signal it, or to watch what it does). Its output must fit
    /// in the pipes meanwhile.
    std::function<void(pid_t)> whileRunning = {};
};

/// Runs `program` with `args` and collects its output and exit status. Run
/// as the ordinary user, it starts a copy of `program` (and of the sanitizers'
/// suppression files) kept in a folder that user may enter: the build itself
/// may lie in a home folder that only its owner may enter.
ProcessRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options);
inline ProcessRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             bool asOrdinaryUser = false) {
    ProgramOptions options;
    options.asOrdinaryUser = asOrdinaryUser;
    return runProgram(program, args, options);
}

} // namespace relinkor::testing
