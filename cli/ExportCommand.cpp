#include "cli/ExportCommand.h"

#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "cli/WorkbookName.h"
#include "core/UpsFile.h"
#include "export/WorkbookExport.h"

#include <filesystem>
#include <optional>

namespace relinkor::cli {

namespace fs = std::filesystem;

namespace {
void requireOtherThanUpsFile(const fs::path& upsPath, const fs::path& workbookPath) {
    std::error_code ec;
    if (fs::equivalent(upsPath, workbookPath, ec)) {
        // The UPS file is precious: a slip in the arguments must not replace it.
        throw UsageError(displayName(workbookPath) +
                         " is the UPS file itself; give the spreadsheet another name. "
                         "Nothing was written.");
    }
}
} // namespace

ExportCommand::ExportCommand()
    : Command("export", "Save the table of the 192 memories as a spreadsheet (.xlsx)") {}

void ExportCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file")->required()->type_name("");
    command
        .add_option("OUT", workbook_,
                    "The .xlsx workbook to write, replacing one there; \".xlsx\" is added to a "
                    "name without an extension")
        ->required()
        ->type_name("");
}

int ExportCommand::execute(std::ostream& out, std::ostream& err) {
    const fs::path upsPath(file_);
    fs::path workbookPath;
    try {
        // The UPS file as OUT is the worse slip, so it is named before the
        // extension is; the name with ".xlsx" added must not be it either.
        requireOtherThanUpsFile(upsPath, workbook_);
        workbookPath = workbookPathFor(workbook_);
        requireOtherThanUpsFile(upsPath, workbookPath);
    } catch (...) {
        return reportFailure(err, name(), workbook_);
    }
    std::optional<UpsData> data;
    try {
        data = loadUpsFile(upsPath);
    } catch (...) {
        return reportFailure(err, name(), file_);
    }
    try {
        exportWorkbook(data->table, workbookPath);
    } catch (...) {
        return reportFailure(err, name(), workbookPath.string());
    }
    out << "File created!\n";
    return kExitSuccess;
}

} // namespace relinkor::cli
