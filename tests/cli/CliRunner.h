#pragma once
// Runs the relinkor-cli binary as a separate process and captures what it
// prints and its exit status.

#include "tests/support/ChildProcess.h"

#include <string>
#include <vector>

namespace relinkor::testing {

using CliRun = ProcessRun;

/// Runs relinkor-cli with `args` (without the program name).
inline CliRun runCli(const std::vector<std::string>& args) {
    return runProgram(RELINKOR_CLI_PATH, args);
}

} // namespace relinkor::testing
