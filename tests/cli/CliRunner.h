#pragma once
// Runs the relinkor-cli binary as a separate process and captures what it
// prints and its exit status.

#include "tests/support/ChildProcess.h"

#include <sstream>
#include <string>
#include <vector>

namespace relinkor::testing {

using CliRun = ProcessRun;

/// Runs relinkor-cli with `args` (without the program name).
inline CliRun runCli(const std::vector<std::string>& args) {
    return runProgram(RELINKOR_CLI_PATH, args);
}

/// The lines of `text`, without their line ends.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace relinkor::testing
