/*
 * Passes `library` on to its subcommands: the constructor makes them, defineArguments declares
 * them on the parser, and execute runs the one that was chosen.
 */
#include "cli/library/LibraryCommand.h"

#include "cli/ExitStatus.h"
#include "cli/library/LibraryCommandList.h"

namespace relinkor::cli {

LibraryCommand::LibraryCommand()
    : Command("library", "Keep a library of every UPS file and drive folder: add folders, scan "
                         "them, and see what is there, offline or missing"),
      subcommands_(makeLibraryCommands()) {}

void LibraryCommand::defineArguments(CLI::App& command) {
    for (const auto& subcommand : subcommands_) {
        subcommand->addTo(command);
    }
    // Exactly one: the parser refuses `library` alone, so the kExitUsage at the end of execute is
    // only a fallback.
    command.require_subcommand(1);
}

int LibraryCommand::execute(std::ostream& out, std::ostream& err) {
    for (const auto& subcommand : subcommands_) {
        if (subcommand->chosen()) {
            return subcommand->run(out, err);
        }
    }
    return kExitUsage;
}

} // namespace relinkor::cli
