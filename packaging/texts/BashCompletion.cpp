#include "CompletionScripts.h"

namespace relinkor {
namespace {

/// A value row as the bash completion spells it: the words, or dir, file or text.
std::string bashValues(const CompletionValues& values) {
    switch (values.kind) {
    case CompletionKind::Folder:
        return "dir";
    case CompletionKind::AnyFile:
    case CompletionKind::UpsFile: // as bash completes FILE
        return "file";
    case CompletionKind::Backup:
        return "backup";
    case CompletionKind::Text:
        return "text";
    default:
        return spaced(values.words);
    }
}

} // namespace

std::string spaced(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

CompletionLists bashCompletionLists(const CompletionTable& table) {
    std::string options;
    for (const CompletionCommand& command : table.commands) {
        options += (options.empty() ? "" : "\n") + ("[" + command.name + "]=\"") +
                   spaced(command.options) + "\"";
    }
    std::string values;
    for (const CompletionValues& row : table.values) {
        values += (values.empty() ? "" : "\n") + ("[\"" + row.command + " " + row.option) +
                  "\"]=\"" + bashValues(row) + "\"";
    }
    return {
        {"BASH_PROGRAM_OPTIONS", spaced(table.programOptions)},
        {"BASH_COMMAND_OPTIONS", options},
        {"BASH_OPTION_VALUES", values},
    };
}

} // namespace relinkor
