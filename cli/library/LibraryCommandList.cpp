/*
 * Makes the subcommands that LibraryCommand keeps, declares on the parser and searches for the
 * chosen one. A new subcommand needs its include and its line here; LibraryCommand itself works
 * through the list and needs no change.
 */
#include "cli/library/LibraryCommandList.h"

#include "cli/library/LibraryAddCommand.h"
#include "cli/library/LibraryCopiesCommand.h"
#include "cli/library/LibraryFindCommand.h"
#include "cli/library/LibraryForgetCommand.h"
#include "cli/library/LibraryReadyCommand.h"
#include "cli/library/LibraryRemoveCommand.h"
#include "cli/library/LibraryScanCommand.h"
#include "cli/library/LibraryStatusCommand.h"
#include "cli/library/LibraryUnusedCommand.h"
#include "cli/library/LibraryUsesCommand.h"
#include "cli/library/LibraryVolumesCommand.h"

namespace relinkor::cli {

std::vector<std::unique_ptr<Command>> makeLibraryCommands() {
    // Filled by push_back rather than from a braced list: an initializer list copies its elements,
    // and a unique_ptr can only be moved. Each push_back hands the command to the vector, which
    // the caller then owns.
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<LibraryAddCommand>());
    commands.push_back(std::make_unique<LibraryRemoveCommand>());
    commands.push_back(std::make_unique<LibraryScanCommand>());
    commands.push_back(std::make_unique<LibraryStatusCommand>());
    commands.push_back(std::make_unique<LibraryVolumesCommand>());
    commands.push_back(std::make_unique<LibraryForgetCommand>());
    commands.push_back(std::make_unique<LibraryUsesCommand>());
    commands.push_back(std::make_unique<LibraryUnusedCommand>());
    commands.push_back(std::make_unique<LibraryFindCommand>());
    commands.push_back(std::make_unique<LibraryCopiesCommand>());
    commands.push_back(std::make_unique<LibraryReadyCommand>());
    return commands;
}

} // namespace relinkor::cli
