/*
 * Reads two files whole, compares them and prints the result as lines, a table or JSON. All three
 * forms are made from the same comparison, and so is the exit status, so the choice of form does
 * not change the status. A file that cannot be read ends the run with the trouble status before
 * anything is compared.
 */
#include "cli/DiffCommand.h"

#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/JsonDiff.h"
#include "core/compare/UpsCompare.h"
#include "core/edit/InPlaceChange.h"
#include "core/errors/Error.h"
#include "core/format/UpsFile.h"
#include "core/view/PrintableText.h"
#include "core/words/CompareText.h"

#include <optional>

namespace relinkor::cli {

namespace {

constexpr char kTab = '\t';

void printLines(std::ostream& out, const UpsComparison& comparison, const FieldsOption& fields) {
    for (const FieldDifference& difference : comparison.fields) {
        // The filter only leaves out lines: compareSummary below is given the whole comparison.
        if (fields.holds(fieldGroupOf(difference.address.field))) {
            out << differenceLine(difference) << '\n';
        }
    }
    for (const RegionDifference& region : comparison.regions) {
        out << regionDifferenceText(region) << '\n';
    }
    out << compareSummary(comparison) << '\n';
}

void printTable(std::ostream& out, const UpsComparison& comparison, const FieldsOption& fields) {
    out << "memory" << kTab << "field" << kTab << "a" << kTab << "b" << '\n';
    for (const FieldDifference& difference : comparison.fields) {
        if (fields.holds(fieldGroupOf(difference.address.field))) {
            out << compareHolderText(difference.address) << kTab
                << fieldRow(difference.address.field).phrase << kTab << difference.a << kTab
                << difference.b << '\n';
        }
    }
    // The bytes no field names are never left out.
    for (const RegionDifference& region : comparison.regions) {
        // The count goes in column a and column b stays empty; the last tab keeps the row at four
        // columns, like the header.
        out << regionText(region.region) << kTab << "other bytes" << kTab << region.count << kTab
            << '\n';
    }
    if (comparison.lengthA != comparison.lengthB) {
        out << "file" << kTab << "length" << kTab << comparison.lengthA << kTab
            << comparison.lengthB << '\n';
    }
}

} // namespace

DiffCommand::DiffCommand()
    : Command("diff", "Compare two UPS files memory by memory, field by field, and every other "
                      "byte; exit status 0 when they are the same, 1 when they differ, 2 on "
                      "trouble") {}

void DiffCommand::defineArguments(CLI::App& command) {
    command.add_option("A", a_, "The first UPS file")->required()->type_name("");
    command.add_option("B", b_, "The second UPS file")->required()->type_name("");
    command.add_flag("--tsv", tsv_,
                     "Print a table of tab-separated columns memory, field, a and b, with a "
                     "header row");
    fields_.addTo(command, "Show only the differences of these fields; the bytes no field names "
                           "are always shown");
    json_.addTo(command, "Print one JSON array of one object: the two paths, each differing "
                         "field with both values as text and as bytes, the counts of the other "
                         "bytes, and the summary's counts");
}

int DiffCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return compare(out, err); });
}

int DiffCommand::compare(std::ostream& out, std::ostream& err) {
    // Turns any exception into a report that names the path and an empty result, so the callers
    // below only have to return the trouble status.
    const auto read = [&](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        try {
            return readWholeUpsFile(path, kEditLockWait);
        } catch (...) {
            reportFailure(err, name(), path);
            return std::nullopt;
        }
    };
    const auto a = read(a_);
    if (!a) {
        return kExitDiffTrouble;
    }
    // Asked only after the first read, so an unreadable file named twice is trouble and not "the
    // same". When both names lead to one file, the second read is skipped.
    if (namesSameFile(a_, b_)) {
        if (json_.given()) {
            json_.print(out, jsonSameFile(a_, b_));
            return kExitSuccess;
        }
        out << kSameFileMessage << '\n';
        return kExitSuccess;
    }
    const auto b = read(b_);
    if (!b) {
        return kExitDiffTrouble;
    }
    const UpsComparison comparison = compareUpsFiles(*a, *b);
    // JSON is asked about first, so --tsv has an effect only without it.
    if (json_.given()) {
        json_.print(out, jsonComparison(a_, b_, *a, *b, comparison, fields_));
    } else if (tsv_) {
        printTable(out, comparison, fields_);
    } else {
        printLines(out, comparison, fields_);
    }
    // kExitFailure means "they differ" here, not trouble. Neither the compare nor same() is given
    // the --fields filter, so the status can report a difference whose line was left out.
    return comparison.same() ? kExitSuccess : kExitFailure;
}

std::string DiffCommand::exitStatusText() const {
    return "Exit status: 0 the files are the same (or one file named twice); 1 they "
           "differ; 2 trouble: a file cannot be read, the command line was wrong, or "
           "the answer could not be written.";
}

} // namespace relinkor::cli
