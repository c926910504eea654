#include "cli/Command.h"

#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"

namespace relinkor::cli {

Command::Command(std::string name, std::string description)
    : name_(std::move(name)), description_(std::move(description)) {}

CLI::App& Command::addTo(CLI::App& app) {
    app_ = app.add_subcommand(name_, description_);
    app_->footer(exitStatusText());
    defineArguments(*app_);
    return *app_;
}

bool Command::chosen() const {
    return app_ != nullptr && app_->parsed();
}

int Command::run(std::ostream& out, std::ostream& err) {
    try {
        return execute(out, err);
    } catch (...) {
        return reportFailure(err, name_, reportedPath());
    }
}

int Command::failedOutputStatus() const {
    return answersByStatus() ? kExitNoAnswer : kExitFailure;
}

std::string Command::exitStatusText() const {
    return "Exit status: 0 done; 1 the operation failed; 2 the command line was wrong.";
}

std::string usageHint(const std::string& commandName) {
    const std::string command =
        commandName.empty() ? "relinkor-cli" : "relinkor-cli " + commandName;
    return "Run '" + command + " --help' for usage.";
}

} // namespace relinkor::cli
