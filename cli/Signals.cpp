#include "cli/Signals.h"

#include "core/files/Interruption.h"

#include <csignal>

namespace relinkor::cli {

namespace {

extern "C" void recordStopRequest(int signal) {
    files::requestInterruption(signal);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Calls under way go on: the request is looked at between steps.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

void ignoreFileSizeSignal() {
    handle(SIGXFSZ, SIG_IGN);
}

void guardChangesAgainstSignals() {
    handle(SIGPIPE, SIG_IGN);
    handle(SIGINT, recordStopRequest);
    handle(SIGTERM, recordStopRequest);
}

int interruptedStatus(int signal) {
    return 128 + signal;
}

} // namespace relinkor::cli
