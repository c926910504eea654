#include "cli/ShowCommand.h"

#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "cli/StandardInput.h"

namespace relinkor::cli {

ShowCommand::ShowCommand()
    : FileCommand("show", "Show the file's path, where styles and songs are linked, and the "
                          "equalizer of the first memory") {}

void ShowCommand::defineArguments(CLI::App& command) {
    addFiles(command, "The UPS files, one or more; \"-\" is standard input");
}

int ShowCommand::executeOnFile(const std::string& file, std::ostream& out, std::ostream&) {
    // The path as given tells apart two files of one name in two folders.
    printFileSummary(out, shownFileName(file), loadUpsFileArgument(file));
    return kExitSuccess;
}

} // namespace relinkor::cli
