#pragma once
// How relinkor-cli meets signals. A command that changes files must not die
// half-way through its files: a closed pipe on standard output becomes a
// failed write, reported once the work is done; SIGINT and SIGTERM become a
// request to stop (core/files/Interruption.h) that lets the file in hand
// finish and starts no other. A file-size limit (SIGXFSZ) becomes a failed
// write with the system's reason, "File too large", in every command.

namespace relinkor::cli {

/// Lets writes past a file-size limit fail instead of ending the program.
void ignoreFileSizeSignal();

/// SIGPIPE ignored; SIGINT and SIGTERM recorded as a request to stop.
void guardChangesAgainstSignals();

/// The exit status of a run that `signal` stopped: 128 and its number
/// (130 for SIGINT, 143 for SIGTERM), as a shell reports a signal.
int interruptedStatus(int signal);

} // namespace relinkor::cli
