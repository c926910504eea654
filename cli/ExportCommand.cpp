/*
 * Saves the table of one UPS file as an .xlsx workbook, to a named file or to standard output. The
 * two arguments are stored at parsing, and execute then picks the route by OUT. For a named file,
 * OUT is checked before the UPS file is loaded, and the workbook is written last, so a refused
 * name costs no wait for the lock. Each step has its own try block, so that its error line names
 * the file that step was about.
 */
#include "cli/ExportCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "core/edit/InPlaceChange.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsFileGuard.h"
#include "export/WorkbookExport.h"
#include "export/WorkbookName.h"
#include "export/WorkbookStream.h"

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace relinkor::cli {

namespace fs = std::filesystem;

namespace {

/// OUT under the workbook-name rule; a name with another extension is a
/// wrong command line.
fs::path checkedWorkbookPath(const std::string& out) {
    // Rethrown as UsageError so that reportFailure adds the usage hint and returns kExitUsage (2).
    // The sentence leaves out the file, because the error line already begins with OUT.
    try {
        return workbookPathFor(out);
    } catch (const WorkbookNameError& error) {
        throw UsageError(error.sentenceWithoutFile() +
                         "; give OUT the extension .xlsx, or none to have it added. " +
                         kNothingWritten);
    }
}

/// The OUT that stands for standard output.
constexpr const char* kStandardOutput = "-";

} // namespace

ExportCommand::ExportCommand()
    : Command("export", "Save the table of the 192 memories as a spreadsheet (.xlsx)") {}

void ExportCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file")
        ->required()
        ->type_name("")
        ->check(upsFileNameGiven());
    command
        .add_option("OUT", workbook_,
                    "The .xlsx workbook to write, replacing one there; \".xlsx\" is added to a "
                    "name without an extension; OUT \"-\" is standard output")
        ->required()
        ->type_name("")
        ->check(nameGiven("No file name was given for the spreadsheet."));
    verbosity_.addTo(command, "Also print the path of the workbook written");
}

int ExportCommand::execute(std::ostream& out, std::ostream& err) {
    // Must come before the name rule: "-" has no extension, so it would be taken for a file name
    // and get ".xlsx" added.
    if (workbook_ == kStandardOutput) {
        return exportToStandardOutput(out, err);
    }
    const fs::path upsPath(file_);
    fs::path workbookPath;
    try {
        // The UPS file as OUT is the worse slip, so it is named before the
        // extension is; the export checks the name with ".xlsx" added again.
        requireNoUpsFileAt(workbook_, upsPath, kWorkbookRefusal);
        workbookPath = checkedWorkbookPath(workbook_);
    } catch (...) {
        return reportFailure(err, name(), workbook_);
    }
    // Optional so that the data outlives the try block that loads it; once past the catch it is
    // set.
    std::optional<UpsData> data;
    try {
        data = loadUpsFileLocked(upsPath, kEditLockWait);
    } catch (...) {
        return reportFailure(err, name(), file_);
    }
    // From here failures name workbookPath, the name with its extension, not OUT as typed.
    try {
        exportWorkbook(*data, workbookPath, upsPath);
    } catch (...) {
        return reportFailure(err, name(), workbookPath.string());
    }
    verbosity_.report(out) << kExportDoneMessage << '\n';
    // An export makes no ChangeResult, unlike an edit, hence the nullopt.
    verbosity_.printWritten(out, workbookPath, std::nullopt);
    return kExitSuccess;
}

int ExportCommand::exportToStandardOutput(std::ostream& out, std::ostream& err) {
    // Tested before the load, so a terminal is refused without waiting for the file's lock. No
    // exception is in flight here, so the line is built with errorLine; reportFailure needs one to
    // rethrow.
    if (::isatty(STDOUT_FILENO) == 1) {
        err << errorLine(kStandardOutput,
                         "Standard output is a terminal, which cannot show a workbook; "
                         "redirect it to a file or a pipe. " +
                             std::string(kNothingWritten))
            << '\n';
        return kExitFailure;
    }
    std::optional<UpsData> data;
    try {
        data = loadUpsFileLocked(fs::path(file_), kEditLockWait);
    } catch (...) {
        return reportFailure(err, name(), file_);
    }
    try {
        // Standard output holds the workbook's bytes and nothing else.
        writeWorkbookTo(buildExportTable(*data), out);
    } catch (...) {
        return reportFailure(err, name(), kStandardOutput);
    }
    return kExitSuccess;
}

} // namespace relinkor::cli
