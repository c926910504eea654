#include "cli/ExportCommand.h"

#include "cli/ExitStatus.h"
#include "core/UpsFile.h"
#include "export/WorkbookExport.h"

#include <filesystem>

namespace relinkor::cli {

namespace fs = std::filesystem;

ExportCommand::ExportCommand()
    : Command("export", "Save the table of the 192 memories as a spreadsheet (.xlsx)") {}

void ExportCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file")->required()->type_name("");
    command.add_option("OUT", workbook_, "The spreadsheet file to write, replacing one there")
        ->required()
        ->type_name("");
}

int ExportCommand::execute(std::ostream& out, std::ostream&) {
    const fs::path upsPath(file_);
    const fs::path workbookPath(workbook_);
    const UpsData data = loadUpsFile(upsPath);
    exportWorkbook(data.table, workbookPath, upsPath);
    out << kExportDoneMessage << '\n';
    return kExitSuccess;
}

} // namespace relinkor::cli
