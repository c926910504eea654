#include "CompletionScripts.h"

namespace relinkor {
namespace {

std::string completeWhen(const std::string& condition) {
    return "complete -c relinkor-cli -n '" + condition + "'";
}

/// What fish offers as the value of an option that takes one.
std::string valueFlags(const CompletionValues& values) {
    switch (values.kind) {
    case CompletionKind::Folder:
        return " -x -a '(__relinkor_cli_folders)'";
    case CompletionKind::AnyFile:
        return " -r -F";
    case CompletionKind::UpsFile:
        return " -x -a '(__relinkor_cli_ups_files)'";
    case CompletionKind::Backup:
        return " -r -F -a '(__relinkor_cli_backups)'";
    case CompletionKind::Text:
        return " -x";
    default:
        return " -x -a '" + spaced(values.words) + "'";
    }
}

/// What fish offers as an argument of this kind.
std::string argumentFlags(CompletionKind kind, const std::string& commandNames) {
    switch (kind) {
    case CompletionKind::UpsFile:
        return " -a '(__relinkor_cli_ups_files)'";
    case CompletionKind::CommandName:
        return " -a '" + commandNames + "'";
    default:
        return " -F";
    }
}

std::string commandCompletions(const CompletionTable& table, const CompletionCommand& command,
                               const std::string& commandNames) {
    std::string lines = "# " + command.name;
    const std::string when = completeWhen("__relinkor_cli_command_is " + command.name);
    for (const std::string& option : command.options) {
        const CompletionValues* values = table.valuesOf(command, option);
        lines += "\n" + when + " -l " + option.substr(2) + (values ? valueFlags(*values) : "");
    }
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
        const bool more = command.moreArguments && i + 1 == command.arguments.size();
        lines += "\n" +
                 completeWhen("__relinkor_cli_argument " + command.name + " " +
                              std::to_string(i + 1) + (more ? " more" : "")) +
                 argumentFlags(command.arguments[i], commandNames);
    }
    return lines;
}

} // namespace

CompletionLists fishCompletionLists(const CompletionTable& table) {
    std::vector<std::string> names;
    std::vector<std::string> valued;
    for (const CompletionCommand& command : table.commands) {
        names.push_back(command.name);
        for (const std::string& option : command.options) {
            if (table.valuesOf(command, option) != nullptr) {
                valued.push_back("'" + command.name + " " + option + "'");
            }
        }
    }
    const std::string commandNames = spaced(names);
    const std::string none = completeWhen("__relinkor_cli_command_is \"\"");
    std::string lines = "# before the command";
    for (const std::string& option : table.programOptions) {
        lines += "\n" + none + " -l " + option.substr(2);
    }
    lines += "\n" + none + " -a '" + commandNames + "'";
    for (const CompletionCommand& command : table.commands) {
        lines += "\n" + commandCompletions(table, command, commandNames);
    }
    std::string valuedOptions;
    for (const std::string& pair : valued) {
        valuedOptions += (valuedOptions.empty() ? "" : " \\\n") + pair;
    }
    return {
        {"FISH_VALUED_OPTIONS", valuedOptions},
        {"FISH_COMPLETIONS", lines},
    };
}

} // namespace relinkor
