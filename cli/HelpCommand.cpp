/*
 * Prints the program's help, or one command's, by asking the formatter of the CLI11 app concerned.
 * defineArguments has to run before execute, since it keeps the parent app in which execute looks
 * the command up.
 */
#include "cli/HelpCommand.h"

#include "cli/CommandLineMistake.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"

namespace relinkor::cli {

HelpCommand::HelpCommand()
    : Command("help", "Show this help, or with COMMAND the help of that command") {}

void HelpCommand::defineArguments(CLI::App& command) {
    program_ = command.get_parent();
    command.add_option("COMMAND", command_, "The command whose help to show")->type_name("");
}

int HelpCommand::execute(std::ostream& out, std::ostream&) {
    const std::string programName = program_->get_name();
    if (command_.empty()) {
        out << program_->get_formatter()->make_help(program_, programName,
                                                    CLI::AppFormatMode::Normal);
        return kExitSuccess;
    }
    // Given a filter, CLI11 searches the declared subcommands; without one it would return those
    // parsed on the command line.
    for (const CLI::App* command :
         program_->get_subcommands([](const CLI::App*) { return true; })) {
        if (command->get_name() == command_) {
            out << command->get_formatter()->make_help(command, programName + ' ' + command_,
                                                       CLI::AppFormatMode::Normal);
            return kExitSuccess;
        }
    }
    // Names are compared exactly, so a different case ends here too.
    throw UsageError(unknownCommandText(*program_, command_));
}

} // namespace relinkor::cli
