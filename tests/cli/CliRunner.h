#pragma once
// Runs the relinkor-cli binary as a separate process and captures what it
// prints and its exit status.

#include <string>
#include <vector>

namespace relinkor::testing {

struct CliRun {
    int status = -1; // exit status; -1 when the process did not exit normally
    std::string out;
    std::string err;
};

/// Runs relinkor-cli with `args` (without the program name).
CliRun runCli(const std::vector<std::string>& args);

} // namespace relinkor::testing
