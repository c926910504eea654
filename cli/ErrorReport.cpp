#include "cli/ErrorReport.h"

#include "cli/Command.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "core/files/FileAccess.h"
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

std::string sentenceAbout(const std::string& path, const Error& error) {
    const bool named = !path.empty() && error.args().file == displayName(path);
    std::string sentence = named ? error.sentenceWithoutFile() : std::string(error.what());
    if (const auto* hinted = dynamic_cast<const HintedError*>(&error)) {
        sentence += ' ' + hinted->hint();
    }
    return sentence;
}

int reportFailure(std::ostream& err, const std::string& commandName, const std::string& path) {
    try {
        throw;
    } catch (const UsageError& e) {
        err << errorLine(path, std::string(e.what()) + ' ' + usageHint(commandName)) << '\n';
        return kExitUsage;
    } catch (const Error& e) {
        err << errorLine(path, sentenceAbout(path, e)) << '\n';
        return kExitFailure;
    } catch (const std::exception& e) {
        // StyleCopyError and the system's own failures carry a message meant
        // for the user.
        err << errorLine(path, e.what()) << '\n';
        return kExitFailure;
    }
}

} // namespace relinkor::cli
