// relinkor_completion_texts TEMPLATE OUTPUT TABLE: writes the bash, zsh or
// fish completion TEMPLATE to OUTPUT with its lists (@BASH_...@, @ZSH_...@,
// @FISH_...@, CompletionScripts.h) written from TABLE, the table of
// relinkor-cli's command line (packaging/completion/relinkor-cli.table). The
// table's own placeholders are filled in first: the program's lists
// (ProgramLists.h), and for each command with --fields the groups it takes,
// apart by commas (@DIFF_FIELD_GROUPS@, @TAKE_OVER_FIELD_GROUPS@). Every
// command and option is then described as relinkor-cli defines it
// (CommandLineHelp.h); a command or option that the table and relinkor-cli
// do not both have stops the build.

#include "CommandLineHelp.h"
#include "CompletionScripts.h"
#include "CompletionTable.h"
#include "Placeholders.h"
#include "ProgramLists.h"

#include <iostream>
#include <stdexcept>

namespace relinkor {
namespace {

/// "take-over" gives TAKE_OVER_FIELD_GROUPS.
std::string fieldGroupsName(const std::string& command) {
    std::string name;
    for (const char c : command) {
        name += c == '-' ? '_' : static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return name + "_FIELD_GROUPS";
}

std::string commaSeparated(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ",") + item;
    }
    return text;
}

TextLists completionLists(const std::string& table) {
    TextLists known = programLists();
    const CommandLineHelp help = relinkorCliHelp();
    for (const CommandHelp& command : help.commands) {
        if (!command.fieldGroups.empty()) {
            known[fieldGroupsName(command.name)] = commaSeparated(command.fieldGroups);
        }
    }
    CompletionTable parsed;
    try {
        parsed = parseCompletionTable(expandedLines(table, known));
        describeCompletionTable(parsed, help);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(table + ": " + error.what());
    }
    for (const auto& lists :
         {bashCompletionLists(parsed), zshCompletionLists(parsed), fishCompletionLists(parsed)}) {
        known.insert(lists.begin(), lists.end());
    }
    return known;
}

} // namespace
} // namespace relinkor

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: relinkor_completion_texts TEMPLATE OUTPUT TABLE\n";
        return 2;
    }
    try {
        return relinkor::writeExpanded(argv[1], argv[2], relinkor::completionLists(argv[3]));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
