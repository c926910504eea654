#include "cli/ErrorReport.h"

#include "cli/Command.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "core/view/PrintableText.h"

#include <exception>

namespace relinkor::cli {

std::string errorLine(const std::string& path, const std::string& message) {
    std::string line = "relinkor-cli: ";
    if (!path.empty()) {
        line += printableText(path) + ": ";
    }
    return line + message;
}

int reportFailure(std::ostream& err, const std::string& commandName, const std::string& path) {
    try {
        throw;
    } catch (const UsageError& e) {
        err << errorLine(path, std::string(e.what()) + ' ' + usageHint(commandName)) << '\n';
        return kExitUsage;
    } catch (const std::exception& e) {
        // UpsError, ExportError and the system's own failures all carry a
        // message meant for the user.
        err << errorLine(path, e.what()) << '\n';
        return kExitFailure;
    }
}

} // namespace relinkor::cli
