#pragma once
// An exclusive lock on an open file, held by its open file description, so
// that two edits of one file, in one program or in two, never interleave.

#include <chrono>
#include <cstdio>

namespace relinkor::detail {

enum class LockOutcome {
    Locked,      // held until the file is closed
    Busy,        // another holder kept it for the whole wait
    Unsupported, // the file's file system keeps no locks; nothing is held
    Failed       // the system refused the lock (errno set)
};

/// Takes an exclusive lock on the whole of `file`, waiting at most `wait`
/// for another holder to release it. The lock goes with the file's close.
LockOutcome lockExclusively(std::FILE* file, std::chrono::milliseconds wait);

} // namespace relinkor::detail
