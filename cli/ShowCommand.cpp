#include "cli/ShowCommand.h"

#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "cli/JsonFile.h"
#include "core/format/UpsFile.h"

namespace relinkor::cli {

ShowCommand::ShowCommand()
    : FileCommand("show", "Show the file name, where styles and songs are linked, and the "
                          "equalizer of the first memory") {}

void ShowCommand::defineArguments(CLI::App& command) {
    addFiles(command, "The UPS files, one or more");
    json_.addTo(command, "Print one JSON array, an object for each file: its path, the link "
                         "summaries and the equalizer of the first memory");
}

void ShowCommand::endOutput(std::ostream& out) {
    if (json_.given()) {
        json_.end(out);
    }
}

int ShowCommand::executeOnFile(const std::string& file, std::ostream& out, std::ostream&) {
    const std::filesystem::path path(file);
    const UpsData data = loadUpsFile(path);
    if (json_.given()) {
        json_.print(out, jsonFileObject(file, data).str());
        return kExitSuccess;
    }
    printFileSummary(out, path, data);
    return kExitSuccess;
}

} // namespace relinkor::cli
