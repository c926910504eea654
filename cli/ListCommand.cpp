/*
 * Prints each file as aligned columns, tab-separated rows, a section of an HTML page or an element
 * of a JSON array. The two tables are finished within one executeOnFile call. The page and the
 * array span all files, so page_ and json_ carry their state from call to call, and endOutput has
 * to close them after the last file.
 */
#include "cli/ListCommand.h"

#include "cli/ExitStatus.h"
#include "cli/JsonFile.h"
#include "cli/JsonHolders.h"
#include "cli/StandardInput.h"
#include "core/files/SystemCalendar.h"
#include "core/view/CountWord.h"
#include "core/view/PrintableText.h"
#include "core/words/SetListText.h"

#include <algorithm>
#include <ctime>

namespace relinkor::cli {

namespace {

ExportRow printableRow(const ExportRow& row) {
    ExportRow printable;
    // Control characters are replaced before anything is measured or padded, since a tab or line
    // break inside a cell would upset the columns.
    std::transform(row.begin(), row.end(), printable.begin(),
                   [](const std::string& cell) { return printableText(cell); });
    return printable;
}

void printPadded(std::ostream& out, const ExportRow& row,
                 const std::array<std::size_t, kExportColumnCount>& widths) {
    std::string line;
    for (std::size_t c = 0; c < kExportColumnCount; ++c) {
        if (c > 0) {
            line += "  ";
        }
        line += row[c];
        // The widths must come from these same rows: a cell wider than its column would make this
        // unsigned subtraction wrap to a huge count. Characters are counted, not bytes, so
        // accented letters do not shift the columns.
        line.append(widths[c] - characterCount(row[c]), ' ');
    }
    // Drops the padding after the last visible cell. For a line of spaces only, find_last_not_of
    // returns npos, npos + 1 is 0, and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

/// Today's date in the local time zone, as 2026-12-31.
std::string todayText() {
    const std::tm local = files::localCalendar(std::time(nullptr));
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

} // namespace

ListCommand::ListCommand()
    : FileCommand("list", "List the 192 memories: group, names, tempo and links, as the "
                          "spreadsheet export writes them") {}

void ListCommand::defineArguments(CLI::App& command) {
    addFiles(command, "The UPS files, one or more; \"-\" is standard input");
    CLI::Option* tsv =
        command.add_flag("--tsv", tsv_,
                         "Print the " + countWord(kExportColumnCount) +
                             " texts of each row separated by tabs, and nothing else; with many "
                             "files each row begins with the file's path");
    command
        .add_flag("--html", html_,
                  "Print the set list as one standalone HTML page (XHTML) for a browser or a "
                  "printer: a table for each bank, with many files a section for each")
        ->excludes(tsv);
    filename_.addTo(command, tsv);
    // Comes after --tsv and --html are declared, because JsonOption::addTo excludes only options
    // it can already find on the command.
    json_.addTo(command, "Print one JSON array, an object for each file: its path, the link "
                         "summaries, the equalizer, and every field of the 192 memories and the "
                         "111 Disk Link Styles, names both as text and as bytes");
}

FileCommand::Separation ListCommand::separation() const {
    // A heading between files would end up inside the page, the array or the tab-separated rows,
    // so only the aligned tables get one.
    return tsv_ || html_ || json_.given() ? Separation::None : Separation::Heading;
}

void ListCommand::endOutput(std::ostream& out) {
    if (html_) {
        // With no file added there is no page yet; one is started here so that the output is still
        // a finished page.
        if (!page_) {
            page_.emplace(out);
        }
        page_->finish();
    }
    if (json_.given()) {
        json_.end(out);
    }
}

int ListCommand::executeOnFile(const std::string& path, std::ostream& out, std::ostream&) {
    if (html_) {
        // The list is built before page_ is created, so if loading the first file throws, no page
        // has been started.
        SetList list = buildSetList(loadUpsFileArgument(path), shownFileName(path), todayText());
        if (!page_) {
            page_.emplace(out);
        }
        page_->add(std::move(list));
        return kExitSuccess;
    }
    if (json_.given()) {
        const UpsData data = loadUpsFileArgument(path);
        const auto& bytes = data.fileBytes;
        JsonObject object = jsonFileObject(path, data);
        // The files' objects are near enough as long as each other.
        object.reserve(lastJsonSize_ + lastJsonSize_ / 8);
        object.addWritten("memories", [&](std::string& to) { appendJsonMemories(to, bytes); })
            .addWritten("disk_link_styles",
                        [&](std::string& to) { appendJsonDiskLinkStyles(to, bytes); });
        // The object is complete before print() writes anything, so an exception while building it
        // leaves no partial element in the array.
        const std::string text = std::move(object).str();
        lastJsonSize_ = text.size();
        json_.print(out, text);
        return kExitSuccess;
    }
    const ExportTable table = buildExportTable(loadUpsFileArgument(path));
    if (tsv_) {
        // An empty first column means no path column at all, not an empty one.
        printTabSeparated(out, table,
                          filename_.shown(manyFiles()) ? printableText(shownFileName(path))
                                                       : std::string());
    } else {
        printAligned(out, table);
    }
    return kExitSuccess;
}

void printTabSeparated(std::ostream& out, const ExportTable& table,
                       const std::string& firstColumn) {
    // The whole table in one write: over many files the stream's work per
    // insertion is a good part of the time.
    std::string text;
    // A rough guess of 64 bytes a row; longer rows only cause the string to grow.
    text.reserve(table.size() * 64);
    for (const auto& row : table) {
        if (!firstColumn.empty()) {
            text += firstColumn;
            text += '\t';
        }
        for (std::size_t c = 0; c < kExportColumnCount; ++c) {
            if (c > 0) {
                text += '\t';
            }
            appendPrintableText(text, row[c]);
        }
        text += '\n';
    }
    out << text;
}

void printAligned(std::ostream& out, const ExportTable& table) {
    // The titles are the first row, so they count towards the widths as well and a column is never
    // narrower than its heading.
    std::vector<ExportRow> rows{exportColumnTitles()};
    std::transform(table.begin(), table.end(), std::back_inserter(rows), printableRow);
    std::array<std::size_t, kExportColumnCount> widths{};
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < kExportColumnCount; ++c) {
            widths[c] = std::max(widths[c], characterCount(row[c]));
        }
    }
    for (const auto& row : rows) {
        printPadded(out, row, widths);
    }
}

} // namespace relinkor::cli
