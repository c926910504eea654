#pragma once
// How relinkor-cli reads its command line: the parse over the commands, and
// the command it chose, ready to run with every argument in place.

#include "cli/Command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <vector>

namespace relinkor::cli {

using Commands = std::vector<std::unique_ptr<Command>>;

/// The command the last parse of the app chose, or null.
Command* chosenCommand(const Commands& commands);

/// Parses `argv` with `app`, to which `commands` were added, and returns the
/// command it chose; throws as CLI::App::parse. Over many files the parser
/// reads the line condensed (cli/CondensedCommandLine.h), and the whole line
/// again when the condensed one does not parse as the whole one would.
Command* parseCommandLine(CLI::App& app, const Commands& commands, int argc,
                          const char* const* argv);

} // namespace relinkor::cli
