/*
 * Holds the stop request as a single atomic signal number, with 0 standing for none.
 */
#include "core/files/Interruption.h"

#include <atomic>

namespace relinkor::files {

namespace {
std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler stores the request");
} // namespace

void requestInterruption(int signal) noexcept {
    int none = 0;
    // Stores only over 0, so a second signal leaves the first number in place.
    requested.compare_exchange_strong(none, signal);
}

int interruptionSignal() noexcept {
    return requested.load();
}

void clearInterruption() noexcept {
    requested.store(0);
}

} // namespace relinkor::files
