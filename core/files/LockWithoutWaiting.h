#pragma once
// One attempt at an exclusive lock, without waiting for another holder: the
// lock a replace-whole save holds on its unfinished file, and the test of
// whether anyone still holds it.

#include "core/files/FileLock.h"

namespace relinkor::files {

/// Takes an exclusive lock on the whole of `file` if no one holds it now:
/// Locked, Busy (another holder has it), Unsupported or Failed; never
/// Interrupted, since it does not wait.
LockOutcome lockWithoutWaiting(File& file, std::error_code& error);

} // namespace relinkor::files
