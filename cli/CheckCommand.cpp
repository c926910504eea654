#include "cli/CheckCommand.h"

#include "cli/ExitStatus.h"
#include "cli/JsonCheck.h"
#include "cli/JsonFile.h"
#include "cli/StandardInput.h"
#include "cli/UsageError.h"
#include "core/view/PrintableText.h"
#include "core/words/DriveCheckText.h"

#include <algorithm>

namespace relinkor::cli {

namespace {

constexpr const char* kColumns[] = {"Memory", "Kind", "Name", "Drive", "Result", "Detail"};
constexpr std::size_t kColumnCount = std::size(kColumns);

using Row = std::vector<std::string>;

void printAligned(std::ostream& out, const std::vector<Row>& rows) {
    std::vector<std::size_t> widths(kColumnCount, 0);
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            widths[c] = std::max(widths[c], characterCount(row[c]));
        }
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            line += (c == 0 ? "" : "  ") + row[c];
            line.append(widths[c] - characterCount(row[c]), ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

void printTabSeparated(std::ostream& out, const Row& row, const std::string& firstColumn) {
    std::string line = firstColumn.empty() ? std::string() : firstColumn + '\t';
    for (std::size_t c = 0; c < row.size(); ++c) {
        line += (c == 0 ? "" : "\t") + row[c];
    }
    out << line << '\n';
}

/// "Unused on Floppy (FDD): /media/floppy/POP1.STL", a line for each unused
/// file; each folder's beginning of the line is made once.
std::string unusedLines(const DriveCheckReport& report) {
    std::string text;
    std::string start;
    std::size_t startFolder = report.folders.size();
    for (const UnusedFile& file : report.unused) {
        if (file.folder != startFolder) {
            startFolder = file.folder;
            start = "Unused on " + driveText(file.target) + ": ";
            appendPrintableText(start,
                                entryPathPrefix(report.folders.at(file.folder).drive.folder));
        }
        text += start;
        appendPrintableText(text, unusedFileName(report, file));
        text += '\n';
    }
    return text;
}

} // namespace

std::vector<std::string> checkedItemTexts(const CheckedItem& item) {
    return {referenceLabel(item.reference),     itemKindText(item.reference.kind),
            printableText(item.reference.name), driveText(item.reference.link),
            checkResultText(item.result),       printableText(checkDetail(item))};
}

CheckCommand::CheckCommand()
    : FileCommand("check", "Check that every style, Disk Link Style and song the memories name is "
                           "in the drive folders of the drive it is linked to; writes nothing") {}

void CheckCommand::defineArguments(CLI::App& command) {
    addFiles(command, "The UPS files, one or more; \"-\" is standard input");
    drives_.addTo(command, DriveOptions::Without::SavedFolders, true);
    command.add_flag("--all", all_, "List the items that are found too");
    CLI::Option* tsv =
        command.add_flag("--tsv", tsv_,
                         "Print one row per item, separated by tabs, under a header row, and no "
                         "summary; with many files each row begins with the file's path");
    filename_.addTo(command, tsv);
    json_.addTo(command, "Print one JSON array, an object for each file: its path, the link "
                         "summaries, the equalizer, and the items, unused files and summary of "
                         "its check");
}

void CheckCommand::endOutput(std::ostream& out) {
    if (json_.given()) {
        json_.end(out);
    }
}

FileCommand::Separation CheckCommand::separation() const {
    return tsv_ || json_.given() ? Separation::None : Separation::Heading;
}

int CheckCommand::executeOnFile(const std::string& path, std::ostream& out, std::ostream& err) {
    const DriveFolders& folders = drives_.folders(err);
    if (folders.empty()) {
        throw UsageError("No drive folder is given: give --drive TARGET=DIR, such as "
                         "--drive Floppy=/media/floppy, or keep folders in the Drive Check.");
    }
    const UpsData data = loadUpsFileArgument(path);
    const DriveCheckReport report =
        checkDrives(data.table, drives_.readFolders(err), drives_.checkOptions());
    const bool problems =
        std::any_of(report.items.begin(), report.items.end(),
                    [](const CheckedItem& item) { return isProblem(item.result); });
    if (json_.given()) {
        json_.print(out, jsonFileObject(path, data).add("check", jsonCheck(report, all_)).str());
        return problems ? kExitFailure : kExitSuccess;
    }
    std::vector<Row> rows;
    for (const CheckedItem& item : report.items) {
        if (all_ || isProblem(item.result)) {
            rows.push_back(checkedItemTexts(item));
        }
    }
    if (tsv_) {
        const bool fileColumn = filename_.shown(manyFiles());
        const std::string file = fileColumn ? printableText(shownFileName(path)) : std::string();
        if (!headerPrinted_) {
            printTabSeparated(out, Row(std::begin(kColumns), std::end(kColumns)),
                              fileColumn ? "File" : "");
            headerPrinted_ = true;
        }
        for (const Row& row : rows) {
            printTabSeparated(out, row, file);
        }
        return problems ? kExitFailure : kExitSuccess;
    }
    printAligned(out, rows);
    std::string text = unusedLines(report);
    text += checkSummary(report);
    text += '\n';
    out << text;
    return problems ? kExitFailure : kExitSuccess;
}

std::string CheckCommand::exitStatusText() const {
    return "Exit status: 0 every file checked was found; 1 a file is missing, "
           "ambiguous or cannot be looked up, or a UPS file cannot be read; 2 the "
           "command line was wrong, or the answer could not be written.";
}

} // namespace relinkor::cli
