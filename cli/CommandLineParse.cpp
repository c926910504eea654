/*
 * Tries the condensed line first when there are long runs, and parses the whole line unless the
 * chosen command could take its arguments from the condensed one.
 */
#include "cli/CommandLineParse.h"

#include "cli/CondensedCommandLine.h"

namespace relinkor::cli {

Command* chosenCommand(const Commands& commands) {
    for (const auto& command : commands) {
        if (command->chosen()) {
            return command.get();
        }
    }
    return nullptr;
}

Command* parseCommandLine(CLI::App& app, const Commands& commands, int argc,
                          const char* const* argv) {
    // The names are reserved so that no command's name disappears into a run.
    std::vector<std::string> names;
    for (const auto& command : commands) {
        names.push_back(command->name());
    }
    const CondensedCommandLine condensed(argc, argv, names);
    if (condensed.condensesAny()) {
        try {
            app.parse(condensed.argc(), condensed.argv());
            Command* command = chosenCommand(commands);
            if (command != nullptr && command->takeArguments(condensed)) {
                return command;
            }
        } catch (const CLI::ParseError&) {
            // The whole line below gives the error, or --help, as it is.
        }
    }
    // A ParseError from this parse reaches the caller, unlike one from the condensed attempt.
    app.parse(argc, argv);
    Command* command = chosenCommand(commands);
    if (command != nullptr) {
        command->takeArguments(CondensedCommandLine::whole(argc, argv));
    }
    return command;
}

} // namespace relinkor::cli
