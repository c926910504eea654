/*
 * Builds the map of placeholder texts from the program's link targets, equalizer bands and export
 * columns. programLists collects the names and hands them to small formatters: joined for plain
 * lists, inWords for prose, and perBand for one text per equalizer band. The equalizer lists all
 * go through perBand, so they keep the same band order. Nothing is cached; each call builds a new
 * map that the caller may extend.
 */
#include "ProgramLists.h"

#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/view/CountWord.h"
#include "export/ExportTable.h"

#include <functional>
#include <string>
#include <vector>

namespace relinkor {
namespace {

/// "a, b or c" (with `last` = "or").
std::string inWords(const std::vector<std::string>& items, const std::string& last) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // The word stands only before the final item: three items give "a, b or c", two give
            // "a or b", and one stands alone.
            text += i + 1 == items.size() ? " " + last + " " : ", ";
        }
        text += items[i];
    }
    return text;
}

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i > 0 ? separator : "") + items[i];
    }
    return text;
}

std::string bold(std::string_view text) {
    return "*" + std::string(text) + "*";
}

std::string metavar(const EqBandInfo& band) {
    return band.gain ? "G" : "F";
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const LinkTarget& target : linkTargets()) {
        names.emplace_back(target.name);
    }
    return names;
}

std::vector<std::string> perBand(const std::function<std::string(const EqBandInfo&)>& text) {
    std::vector<std::string> items;
    for (const EqBandInfo& band : equalizerBands()) {
        items.push_back(text(band));
    }
    return items;
}

/// A band's values in the manual: all of a short list, the two first and
/// the last of a long one.
std::string manValues(const EqBandInfo& band) {
    // Up to three values are written out; four give the first, the second, " ... " and the last.
    // The size check also keeps the indexing below within bounds, and an empty list gives an empty
    // text.
    const auto& entries = band.entries;
    if (entries.size() <= 3) {
        std::vector<std::string> marked;
        for (const auto& entry : entries) {
            marked.push_back(bold(entry));
        }
        return inWords(marked, "or");
    }
    // The step of 1 db is fixed wording for gain bands, not worked out from the entries, so it
    // must be kept in line with the table by hand.
    return bold(entries[0]) + ", " + bold(entries[1]) + " ... " + bold(entries.back()) +
           (band.gain ? ", in steps of 1 db" : "");
}

} // namespace

TextLists programLists() {
    std::vector<std::string> manTargets;
    for (const auto& name : targetNames()) {
        manTargets.push_back(bold(name));
    }
    std::vector<std::string> columns;
    for (const FieldColumn& column : kExportColumns) {
        columns.push_back(bold(column.title()));
    }
    // Keys may hold only capitals and "_", or replaceIn would take the placeholder for plain text.
    return {
        {"LINK_TARGETS", joined(targetNames(), " ")},
        {"EQ_OPTIONS",
         joined(perBand([](const EqBandInfo& band) { return std::string(band.cliOption); }), " ")},
        {"EQ_VALUE_ROWS", joined(perBand([](const EqBandInfo& band) {
                                     return "* " + std::string(band.cliOption) + " = " +
                                            joined(band.entries, " ");
                                 }),
                                 "\n")},
        {"MAN_LINK_TARGETS", inWords(manTargets, "or")},
        {"MAN_EQ_SYNOPSIS", joined(perBand([](const EqBandInfo& band) {
                                       return "[" + bold(band.cliOption) + " _" + metavar(band) +
                                              "_]";
                                   }),
                                   " ")},
        {"MAN_EQ_OPTIONS", joined(perBand([](const EqBandInfo& band) {
                                      // The option and its placeholder letter make one line, the
                                      // caption and values a second that starts with a tab. The
                                      // separator "\n\n" puts a blank line between bands.
                                      return bold(band.cliOption) + " _" + metavar(band) + "_\n\t" +
                                             std::string(band.caption) + ": " + manValues(band) +
                                             ".";
                                  }),
                                  "\n\n")},
        {"MAN_EXPORT_COLUMNS", inWords(columns, "and")},
        {"EXPORT_COLUMN_COUNT", countWord(kExportColumnCount)},
    };
}

} // namespace relinkor
