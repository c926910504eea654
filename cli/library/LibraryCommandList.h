#pragma once
// The subcommands of `library`, in the order its help lists them.

#include "cli/Command.h"

#include <memory>
#include <vector>

namespace relinkor::cli {

std::vector<std::unique_ptr<Command>> makeLibraryCommands();

} // namespace relinkor::cli
