/*
 * Writes the completion table as text for bash: plain word lists, and the inside of associative
 * arrays keyed by command or by command and option. One pass over the commands fills the options,
 * arguments and values together; a second pass over the top commands collects the groups. Entries
 * go into double quotes without escaping, so keys and words must be free of characters that bash
 * treats specially there.
 */
#include "CompletionScripts.h"

namespace relinkor {
namespace {

/// A value row as the bash completion spells it: its kind, then any words.
std::string bashValues(const CompletionValues& values) {
    // The first word tells the reader of the entry how to take the rest: a word list of a and b
    // becomes "list a b", while a folder needs no more than "dir".
    switch (values.kind) {
    case CompletionKind::Folder:
        return "dir";
    case CompletionKind::AnyFile:
        return "file";
    case CompletionKind::UpsFile:
        return "ups";
    case CompletionKind::Backup:
        return "backup";
    case CompletionKind::Text:
        return "text";
    case CompletionKind::WordList:
        return "list " + spaced(values.words);
    case CompletionKind::WordAndFolder:
        return "assign " + spaced(values.words);
    // Plain words end up here, and so would a kind added later without a case of its own.
    default:
        return "words " + spaced(values.words);
    }
}

std::string bashArgument(CompletionKind kind) {
    switch (kind) {
    case CompletionKind::UpsFile:
        return "ups";
    case CompletionKind::CommandName:
        return "command";
    case CompletionKind::Folder:
        return "dir";
    default:
        return "file";
    }
}

// Keeps the table's order, with each long name ahead of its short ones: "--dry-run -n".
std::vector<std::string> allNames(const std::vector<CompletionOption>& options) {
    std::vector<std::string> names;
    for (const CompletionOption& option : options) {
        for (const std::string& name : option.names()) {
            names.push_back(name);
        }
    }
    return names;
}

/// One line more of an associative array: [KEY]="VALUE".
void addEntry(std::string& lines, const std::string& key, const std::string& value) {
    // The line break goes before an entry, never after the last. The inner parentheses make a
    // std::string first; without them two character pointers would be added, which does not
    // compile.
    lines += (lines.empty() ? "" : "\n") + ("[\"" + key + "\"]=\"") + value + "\"";
}

} // namespace

std::string spaced(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        // The blank goes in front of a word once there is text, so no words give an empty string.
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

CompletionLists bashCompletionLists(const CompletionTable& table) {
    std::string options;
    std::string arguments;
    std::string values;
    for (const CompletionCommand& command : table.commands) {
        addEntry(options, command.name, spaced(allNames(command.options)));
        std::vector<std::string> kinds;
        for (const CompletionKind kind : command.arguments) {
            kinds.push_back(bashArgument(kind));
        }
        // The dots join the last kind, as in "ups file...". back() on an empty list is undefined,
        // hence the second test.
        if (command.moreArguments && !kinds.empty()) {
            kinds.back() += "...";
        }
        addEntry(arguments, command.name, spaced(kinds));
        for (const CompletionOption& option : command.options) {
            // A null row means that the table says nothing of the option's values; the loop below
            // then runs over an empty list. Otherwise the long name and each short one get an
            // entry, so the shell can look up whichever was typed.
            const CompletionValues* row = table.valuesOf(command, option.name);
            for (const std::string& name : row ? option.names() : std::vector<std::string>{}) {
                addEntry(values, command.name + " " + name, bashValues(*row));
            }
        }
    }
    std::vector<std::string> topNames;
    std::string groups;
    for (const CompletionCommand* command : table.topCommands()) {
        topNames.push_back(command->name);
        std::vector<std::string> own;
        for (const CompletionCommand* member : table.commandsOf(command->name)) {
            own.push_back(member->ownName());
        }
        // A command without members gets no entry, so a key in this array marks a group.
        if (!own.empty()) {
            addEntry(groups, command->name, spaced(own));
        }
    }
    return {
        {"BASH_COMMANDS", spaced(topNames)},
        {"BASH_COMMAND_GROUPS", groups},
        {"BASH_PROGRAM_OPTIONS", spaced(allNames(table.programOptions))},
        {"BASH_COMMAND_OPTIONS", options},
        {"BASH_COMMAND_ARGUMENTS", arguments},
        {"BASH_OPTION_VALUES", values},
    };
}

} // namespace relinkor
