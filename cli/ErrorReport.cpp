#include "cli/ErrorReport.h"

#include "cli/Command.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "core/files/FileAccess.h"
#include "core/view/PrintableText.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace relinkor::cli {

std::string errorLine(const std::string& path, const std::string& message) {
    std::string line = "relinkor-cli: ";
    if (!path.empty()) {
        line += printableText(path) + ": ";
    }
    // A message names folders and lines read from files (the drive folders'
    // list): those may hold anything, but its own line breaks stay.
    for (std::size_t start = 0; start <= message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        appendPrintableText(line, std::string_view(message).substr(start, end - start));
        if (end < message.size()) {
            line += '\n';
        }
        start = end + 1;
    }
    return line;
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
