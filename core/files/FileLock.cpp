/*
 * Takes file locks by repeated attempts that do not wait themselves, so that the wait can end at a
 * deadline or on a signal. The exclusive and the shared form differ only in the attempt they hand
 * to the common loop.
 */
#include "core/files/FileLock.h"

#include "core/files/Interruption.h"

#include <algorithm>
#include <cerrno>
#include <thread>

namespace relinkor::files {

namespace {

/// Tries `attempt` until it locks, fails, or the wait or the program ends.
template <typename Attempt>
LockOutcome lockWaiting(Attempt attempt, std::chrono::milliseconds wait, std::error_code& error) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    Clock::duration pause = std::chrono::milliseconds(1);
    for (;;) {
        switch (attempt(error)) {
        case LockAttempt::Locked:
            return LockOutcome::Locked;
        case LockAttempt::Unsupported:
            return LockOutcome::Unsupported;
        case LockAttempt::Failed:
            if (error == std::errc::interrupted) {
                // This goes on with the loop, not the switch: a call cut short by a signal is
                // tried again at once.
                continue;
            }
            return LockOutcome::Failed;
        case LockAttempt::Held:
            break;
        }
        if (interruptionSignal() != 0) {
            return LockOutcome::Interrupted;
        }
        const auto now = Clock::now();
        // The deadline is checked after an attempt, so a wait of zero still tries once.
        if (now >= deadline) {
            return LockOutcome::Busy;
        }
        // The holder is most likely another edit, done within milliseconds:
        // look often at first, then less.
        std::this_thread::sleep_for(std::min(pause, deadline - now));
        // The pauses run 1, 2, 4, 8, 16, 32 and then 50 ms, each cut to the time left.
        pause = std::min<Clock::duration>(pause * 2, std::chrono::milliseconds(50));
    }
}

} // namespace

LockOutcome lockExclusively(File& file, std::chrono::milliseconds wait, std::error_code& error) {
    return lockWaiting([&](std::error_code& e) { return file.tryLock(e); }, wait, error);
}

LockOutcome lockShared(File& file, std::chrono::milliseconds wait, std::error_code& error) {
    return lockWaiting([&](std::error_code& e) { return file.tryLockShared(e); }, wait, error);
}

} // namespace relinkor::files
