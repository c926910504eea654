#pragma once
// The exit status once standard output has taken everything: a failed write
// (a full disk, a closed pipe) is a failure of its own, said on standard
// error, for every command alike.

#include <ostream>

namespace relinkor::cli {

/// Flushes `out`. When it took everything, returns `status`; when any write
/// failed, says so on `err` and returns the greater of `status` and
/// `failedStatus` (Command::failedOutputStatus), so that the answer a
/// command's status would have given is never given.
int flushedStatus(std::ostream& out, std::ostream& err, int status, int failedStatus);

} // namespace relinkor::cli
