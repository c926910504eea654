#include "cli/ShowCommand.h"

#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "core/UpsFile.h"

namespace relinkor::cli {

ShowCommand::ShowCommand()
    : Command("show", "Show the file name, where styles and songs are linked, and the "
                      "equalizer of the first memory") {}

void ShowCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file")->required()->type_name("");
}

int ShowCommand::execute(std::ostream& out, std::ostream&) {
    const std::filesystem::path path(file_);
    printFileSummary(out, path, loadUpsFile(path));
    return kExitSuccess;
}

} // namespace relinkor::cli
