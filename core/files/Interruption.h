#pragma once
// A request to stop, made by a signal (the user pressed Ctrl+C, or the
// system asked the program to end): the change in hand still finishes, a
// wait for another program's lock gives up, and no further change starts.
// The request is an atomic store, so a signal handler may make it.

namespace relinkor::files {

/// Records that `signal` asked the program to stop; the first request stays.
void requestInterruption(int signal) noexcept;

/// The signal that asked the program to stop; 0 while none did.
int interruptionSignal() noexcept;

/// Forgets a request (for tests).
void clearInterruption() noexcept;

} // namespace relinkor::files
