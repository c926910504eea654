/*
 * Builds one object for each command and gives the caller sole ownership of them. Code that walks
 * the vector meets the commands in the order of the calls below, so the place where a new one is
 * added matters. Each call builds new objects, so two lists share no command.
 */
#include "cli/CommandList.h"

#include "cli/BackupsCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CollectCommand.h"
#include "cli/CopyStylesCommand.h"
#include "cli/DiffCommand.h"
#include "cli/ExportCommand.h"
#include "cli/HelpCommand.h"
#include "cli/ListCommand.h"
#include "cli/RelinkCommand.h"
#include "cli/RestoreCommand.h"
#include "cli/SetEqCommand.h"
#include "cli/ShowCommand.h"
#include "cli/TakeOverCommand.h"
#include "cli/library/LibraryCommand.h"

namespace relinkor::cli {

std::vector<std::unique_ptr<Command>> makeCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ShowCommand>());
    commands.push_back(std::make_unique<ListCommand>());
    // One class serves two commands: the Links value tells the two objects apart, and each is a
    // separate object with its own members.
    commands.push_back(std::make_unique<RelinkCommand>(RelinkCommand::Links::Styles));
    commands.push_back(std::make_unique<RelinkCommand>(RelinkCommand::Links::Midis));
    commands.push_back(std::make_unique<SetEqCommand>());
    commands.push_back(std::make_unique<BackupsCommand>());
    commands.push_back(std::make_unique<RestoreCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    commands.push_back(std::make_unique<CopyStylesCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<CollectCommand>());
    commands.push_back(std::make_unique<DiffCommand>());
    commands.push_back(std::make_unique<TakeOverCommand>());
    commands.push_back(std::make_unique<LibraryCommand>());
    commands.push_back(std::make_unique<HelpCommand>());
    return commands;
}

} // namespace relinkor::cli
