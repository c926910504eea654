/*
 * Prints a UPS file's summary, as text or as a JSON object. executeOnFile() handles one file, and
 * endOutput() finishes the JSON output, so it must run after the last file.
 */
#include "cli/ShowCommand.h"

#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "cli/JsonFile.h"
#include "cli/StandardInput.h"

namespace relinkor::cli {

ShowCommand::ShowCommand()
    : FileCommand("show", "Show the file's path, where styles and songs are linked, and the "
                          "equalizer of the first memory") {}

void ShowCommand::defineArguments(CLI::App& command) {
    addFiles(command, "The UPS files, one or more; \"-\" is standard input");
    json_.addTo(command, "Print one JSON array, an object for each file: its path, the link "
                         "summaries and the equalizer of the first memory");
}

void ShowCommand::endOutput(std::ostream& out) {
    if (json_.given()) {
        json_.end(out);
    }
}

int ShowCommand::executeOnFile(const std::string& file, std::ostream& out, std::ostream&) {
    // Loading comes before printing in both forms, so a file that cannot be loaded throws before a
    // part of its block is out.
    const UpsData data = loadUpsFileArgument(file);
    if (json_.given()) {
        json_.print(out, jsonFileObject(file, data).str());
        return kExitSuccess;
    }
    // The path as given tells apart two files of one name in two folders.
    printFileSummary(out, shownFileName(file), data);
    return kExitSuccess;
}

} // namespace relinkor::cli
