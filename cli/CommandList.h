#pragma once
// Every command of relinkor-cli, in the order --help lists them.

#include "cli/Command.h"

#include <memory>
#include <vector>

namespace relinkor::cli {

std::vector<std::unique_ptr<Command>> makeCommands();

} // namespace relinkor::cli
