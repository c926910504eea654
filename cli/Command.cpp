#include "cli/Command.h"

#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "core/UpsError.h"

#include <exception>

namespace relinkor::cli {

Command::Command(std::string name, std::string description)
    : name_(std::move(name)), description_(std::move(description)) {}

CLI::App& Command::addTo(CLI::App& app) {
    app_ = app.add_subcommand(name_, description_);
    defineArguments(*app_);
    return *app_;
}

bool Command::chosen() const {
    return app_ != nullptr && app_->parsed();
}

int Command::run(std::ostream& out, std::ostream& err) {
    try {
        return execute(out, err);
    } catch (const UsageError& e) {
        err << e.what() << ' ' << usageHint(name_) << '\n';
        return kExitUsage;
    } catch (const std::exception& e) {
        // UpsError, ExportError and the system's own failures all carry a
        // message meant for the user.
        err << e.what() << '\n';
        return kExitFailure;
    }
}

std::string usageHint(const std::string& commandName) {
    const std::string command =
        commandName.empty() ? "relinkor-cli" : "relinkor-cli " + commandName;
    return "Run '" + command + " --help' for usage.";
}

} // namespace relinkor::cli
