#pragma once
// Runs a program as a benchmark times it: started by posix_spawn, which
// shares the caller's memory until the program starts, so the time does not
// grow with the size of the benchmark's own process (a fork copies its page
// tables: tens of milliseconds for a process holding a gigabyte).

#include <string>
#include <vector>

namespace relinkor::bench {

struct SpawnedRun {
    int status = -1; // exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

SpawnedRun spawnedRun(const std::string& program, const std::vector<std::string>& args);

} // namespace relinkor::bench
