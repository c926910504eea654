#pragma once
// Locks on an open file, held by its open file description: an exclusive
// one, so that two edits of one file, in one program or in two, never
// interleave, and a shared one, so that a read never sees an edit half done.

#include "core/files/FileSystem.h"

#include <chrono>
#include <system_error>

namespace relinkor::files {

enum class LockOutcome {
    Locked,      // held until the file is closed
    Busy,        // another holder kept it for the whole wait
    Unsupported, // the file's file system keeps no locks; nothing is held
    Failed,      // the system refused the lock (the error code says why)
    Interrupted  // a signal asked the program to stop while it waited (core/files/Interruption.h)
};

/// Takes an exclusive lock on the whole of `file`, waiting at most `wait`
/// for another holder to release it, and no longer once a signal asks the
/// program to stop. The lock goes with the file's close.
LockOutcome lockExclusively(File& file, std::chrono::milliseconds wait, std::error_code& error);

/// Takes a shared lock on the whole of `file`, as lockExclusively waits for
/// an exclusive one: other shared holders do not keep it waiting, an
/// exclusive holder does. The lock goes with the file's close.
LockOutcome lockShared(File& file, std::chrono::milliseconds wait, std::error_code& error);

} // namespace relinkor::files
