#include "cli/ListCommand.h"

#include "cli/ExitStatus.h"
#include "cli/PrintableText.h"
#include "core/UpsFile.h"

#include <algorithm>

namespace relinkor::cli {

namespace {

ExportRow headerRow() {
    ExportRow header;
    std::copy(kExportColumnTitles.begin(), kExportColumnTitles.end(), header.begin());
    return header;
}

ExportRow printableRow(const ExportRow& row) {
    ExportRow printable;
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
        line.append(widths[c] - characterCount(row[c]), ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

} // namespace

ListCommand::ListCommand()
    : Command("list", "List the 192 memories: group, names, tempo and links, as the "
                      "spreadsheet export writes them") {}

void ListCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file")->required()->type_name("");
    command.add_flag("--tsv", tsv_,
                     "Print the seven texts of each row separated by tabs, and nothing else");
}

int ListCommand::execute(std::ostream& out, std::ostream&) {
    const ExportTable table = buildExportTable(loadUpsFile(file_).table);
    if (tsv_) {
        printTabSeparated(out, table);
    } else {
        printAligned(out, table);
    }
    return kExitSuccess;
}

void printTabSeparated(std::ostream& out, const ExportTable& table) {
    for (const auto& row : table) {
        const ExportRow printable = printableRow(row);
        for (std::size_t c = 0; c < kExportColumnCount; ++c) {
            out << (c > 0 ? "\t" : "") << printable[c];
        }
        out << '\n';
    }
}

void printAligned(std::ostream& out, const ExportTable& table) {
    std::vector<ExportRow> rows{headerRow()};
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
