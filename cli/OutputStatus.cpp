/*
 * Turns a failed output stream into an exit status; stream errors persist, so one check after
 * flushing also catches earlier writes.
 */
#include "cli/OutputStatus.h"

#include "cli/ErrorReport.h"

#include <algorithm>

namespace relinkor::cli {

int flushedStatus(std::ostream& out, std::ostream& err, int status, int failedStatus) {
    if (!out.flush()) {
        err << errorLine(std::string(), "cannot write to standard output") << '\n';
        return std::max(status, failedStatus);
    }
    return status;
}

} // namespace relinkor::cli
