#pragma once
// One relinkor-cli command: its arguments, and the work it does over the
// core. Results go to the stream given in, so a command can run anywhere.

#include "cli/CondensedCommandLine.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace relinkor::cli {

class Command {
public:
    Command(std::string name, std::string description);
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    const std::string& name() const { return name_; }

    /// Adds this command, with its arguments, as a subcommand of `app`.
    CLI::App& addTo(CLI::App& app);

    /// True when the last parse of the app chose this command.
    bool chosen() const;

    /// After the app parsed `line`, the command's arguments as the whole
    /// command line gives them; false when the stand-ins of `line` did not
    /// land where the command takes them as names (the whole line must then
    /// be parsed). A command without FILE... takes nothing condensed.
    virtual bool takeArguments(const CondensedCommandLine& line) { return !line.condensesAny(); }

    /// False for a command that only reads (show, list, backups): it may
    /// die of a closed pipe or an interrupt as any Unix tool does.
    virtual bool changesFiles() const { return true; }

    /// True for a command whose exit status is its answer (diff, check,
    /// backups): a failed write of its output is then kExitNoAnswer, never a
    /// status that reads as an answer.
    virtual bool answersByStatus() const { return false; }

    /// The exit status when standard output did not take everything.
    int failedOutputStatus() const;

    /// Runs the parsed command: results to `out`, a failure to `err` as one
    /// line (see ErrorReport.h). Returns the exit status.
    int run(std::ostream& out, std::ostream& err);

protected:
    /// Declares the command's options and positionals on `command`.
    virtual void defineArguments(CLI::App& command) = 0;

    /// Does the work. Throws UsageError, UpsError or another exception whose
    /// message is for the user. `err` takes notes that do not end the work.
    virtual int execute(std::ostream& out, std::ostream& err) = 0;

    /// The path a failure of execute() is reported about, as the user gave
    /// it; empty for none (see ErrorReport.h).
    virtual std::string reportedPath() const { return {}; }

    /// The exit statuses, as the end of the command's help says them.
    virtual std::string exitStatusText() const;

private:
    std::string name_;
    std::string description_;
    CLI::App* app_ = nullptr;
};

/// The hint that ends every usage error: where to read how it is done.
std::string usageHint(const std::string& commandName);

} // namespace relinkor::cli
