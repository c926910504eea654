// relinkor_derived_texts TEMPLATE OUTPUT [TABLE]: writes TEMPLATE to OUTPUT
// with each placeholder replaced by the list it names, taken from the
// program's own tables, so that the manual page and the shell completions
// list the link targets, the equalizer values and the export's columns the
// program has. A placeholder the tool does not know stops the build.
//
//   @LINK_TARGETS@      ID0 ID1 ... Floppy
//   @EQ_OPTIONS@        --low-freq --low-gain --high-freq --high-gain
//   @EQ_VALUE_ROWS@     one row of the completion table a band:
//                       * --low-freq = 200Hz 400Hz
//   @MAN_LINK_TARGETS@  *ID0*, *ID1*, ... or *Floppy*
//   @MAN_EQ_SYNOPSIS@   [*--low-freq* _F_] [*--low-gain* _G_] ...
//   @MAN_EQ_OPTIONS@    a paragraph a band: *--low-freq* _F_, then its values
//   @MAN_EXPORT_COLUMNS@  *Group*, *Performance*, ... and *Midi link*
//   @EXPORT_COLUMN_COUNT@ seven
//
// With TABLE, the table of relinkor-cli's command line
// (packaging/completion/relinkor-cli.table, its own placeholders filled in
// first), the lists of the bash, zsh and fish completions too: @BASH_...@,
// @ZSH_...@ and @FISH_...@ (CompletionScripts.h).
//
// A replacement of several lines is indented as its placeholder is.

#include "CompletionScripts.h"
#include "CompletionTable.h"
#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/view/CountWord.h"
#include "export/ExportTable.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace relinkor {
namespace {

/// "a, b or c" (with `last` = "or").
std::string inWords(const std::vector<std::string>& items, const std::string& last) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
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
    const auto& entries = band.entries;
    if (entries.size() <= 3) {
        std::vector<std::string> marked;
        for (const auto& entry : entries) {
            marked.push_back(bold(entry));
        }
        return inWords(marked, "or");
    }
    return bold(entries[0]) + ", " + bold(entries[1]) + " ... " + bold(entries.back()) +
           (band.gain ? ", in steps of 1 db" : "");
}

std::map<std::string, std::string> replacements() {
    std::vector<std::string> manTargets;
    for (const auto& name : targetNames()) {
        manTargets.push_back(bold(name));
    }
    std::vector<std::string> columns;
    for (const FieldColumn& column : kExportColumns) {
        columns.push_back(bold(column.title()));
    }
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
                                      return bold(band.cliOption) + " _" + metavar(band) + "_\n\t" +
                                             std::string(band.caption) + ": " + manValues(band) +
                                             ".";
                                  }),
                                  "\n\n")},
        {"MAN_EXPORT_COLUMNS", inWords(columns, "and")},
        {"EXPORT_COLUMN_COUNT", countWord(kExportColumnCount)},
    };
}

/// `text` with every line after the first given `indent` before it.
std::string indented(const std::string& text, const std::string& indent) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '\n') {
            out += indent;
        }
    }
    return out;
}

bool isPlaceholderName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        if (!(c == '_' || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

/// `line` with its placeholders replaced; throws on an unknown one.
std::string replaceIn(const std::string& line, const std::map<std::string, std::string>& known) {
    const std::string indent = line.substr(0, line.find_first_not_of(" \t"));
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = line.find('@', at);
        const std::size_t close = open == std::string::npos ? open : line.find('@', open + 1);
        if (close == std::string::npos) {
            return out + line.substr(at);
        }
        const std::string name = line.substr(open + 1, close - open - 1);
        if (!isPlaceholderName(name)) {
            out += line.substr(at, open + 1 - at);
            at = open + 1;
            continue;
        }
        const auto found = known.find(name);
        if (found == known.end()) {
            throw std::runtime_error("no list is called @" + name + "@");
        }
        out += line.substr(at, open - at) + indented(found->second, indent);
        at = close + 1;
    }
}

/// The lines of the file `from` with their placeholders replaced; throws
/// naming the file and the line.
std::vector<std::string> expandedLines(const std::string& from,
                                       const std::map<std::string, std::string>& known) {
    std::ifstream in(from);
    if (!in) {
        throw std::runtime_error(from + ": cannot be read");
    }
    std::vector<std::string> lines;
    std::string line;
    try {
        while (std::getline(in, line)) {
            lines.push_back(replaceIn(line, known));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(from + ":" + std::to_string(lines.size() + 1) + ": " +
                                 error.what());
    }
    return lines;
}

/// The program's lists, and with `table` those of the completions.
std::map<std::string, std::string> knownLists(const std::string& table) {
    auto known = replacements();
    if (table.empty()) {
        return known;
    }
    CompletionTable parsed;
    try {
        parsed = parseCompletionTable(expandedLines(table, known));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(table + ": " + error.what());
    }
    for (const auto& lists :
         {bashCompletionLists(parsed), zshCompletionLists(parsed), fishCompletionLists(parsed)}) {
        known.insert(lists.begin(), lists.end());
    }
    return known;
}

int run(const std::string& from, const std::string& to, const std::string& table) {
    std::ostringstream text;
    try {
        for (const std::string& line : expandedLines(from, knownLists(table))) {
            text << line << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::ofstream out(to, std::ios::binary);
    out << text.str();
    if (!out.flush()) {
        std::cerr << to << ": cannot be written\n";
        return 1;
    }
    return 0;
}

} // namespace
} // namespace relinkor

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: relinkor_derived_texts TEMPLATE OUTPUT [TABLE]\n";
        return 2;
    }
    return relinkor::run(argv[1], argv[2], argc == 4 ? argv[3] : "");
}
