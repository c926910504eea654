/*
 * Decides how much a command says. Its report goes through report(), which --quiet diverts to a
 * stream without a buffer, so that callers write on as usual. The paths of written files go
 * through the two printWritten(), which stay silent without --verbose.
 */
#include "cli/VerbosityOption.h"

#include "core/view/PrintableText.h"

namespace relinkor::cli {

void VerbosityOption::addTo(CLI::App& command, const std::string& verboseHelp) {
    CLI::Option* quiet = command.add_flag(
        "-q,--quiet", quiet_, "Print nothing but errors; the exit status tells the rest");
    CLI::Option* verbose = command.add_flag("-v,--verbose", verbose_, verboseHelp);
    quiet->excludes(verbose);
}

std::ostream& VerbosityOption::report(std::ostream& out) {
    return quiet_ ? discarded_ : out;
}

void VerbosityOption::printWritten(std::ostream& out, const std::filesystem::path& file,
                                   const ChangeResult& change) const {
    // Without changed bytes the file itself was not written, so it is not named; a backup made all
    // the same still is, by the branch below.
    if (!change.changes.empty()) {
        printWritten(out, file, change.backup);
    } else if (verbose_ && change.backup) {
        out << "Written: " << printableText(change.backup->u8string()) << '\n';
    }
}

void VerbosityOption::printWritten(std::ostream& out, const std::filesystem::path& file,
                                   const std::optional<std::filesystem::path>& copy) const {
    if (!verbose_) {
        return;
    }
    out << "Written: " << printableText(std::filesystem::absolute(file).u8string()) << '\n';
    if (copy) {
        out << "Written: " << printableText(copy->u8string()) << '\n';
    }
}

} // namespace relinkor::cli
