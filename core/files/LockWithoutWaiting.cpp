/*
 * Turns a single tryLock answer into a LockOutcome, trying again only when a signal cut the
 * attempt short.
 */
#include "core/files/LockWithoutWaiting.h"

namespace relinkor::files {

LockOutcome lockWithoutWaiting(File& file, std::error_code& error) {
    for (;;) {
        switch (file.tryLock(error)) {
        case LockAttempt::Locked:
            return LockOutcome::Locked;
        case LockAttempt::Held:
            return LockOutcome::Busy;
        case LockAttempt::Unsupported:
            return LockOutcome::Unsupported;
        case LockAttempt::Failed:
            if (error == std::errc::interrupted) {
                // Goes round the for loop, not the switch; a held lock has already returned Busy
                // above.
                continue;
            }
            return LockOutcome::Failed;
        }
    }
}

} // namespace relinkor::files
