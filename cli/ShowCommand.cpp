#include "cli/ShowCommand.h"

#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "core/format/UpsFile.h"

namespace relinkor::cli {

ShowCommand::ShowCommand()
    : FileCommand("show", "Show the file name, where styles and songs are linked, and the "
                          "equalizer of the first memory") {}

void ShowCommand::defineArguments(CLI::App& command) {
    addFiles(command, "The UPS files, one or more");
}

int ShowCommand::executeOnFile(const std::string& file, std::ostream& out, std::ostream&) {
    const std::filesystem::path path(file);
    printFileSummary(out, path, loadUpsFile(path));
    return kExitSuccess;
}

} // namespace relinkor::cli
