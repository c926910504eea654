#include "CompletionScripts.h"

namespace relinkor {
namespace {

/// What zsh's _arguments completes an argument of this kind with, after
/// its description: "UPS file:_relinkor_cli_ups_files".
std::string argumentAction(CompletionKind kind) {
    switch (kind) {
    case CompletionKind::UpsFile:
        return "UPS file:_relinkor_cli_ups_files";
    case CompletionKind::CommandName:
        return "command:_relinkor_cli_commands";
    default:
        return "file:_files";
    }
}

/// The _arguments spec of an option; every option may be given again, as
/// relinkor-cli takes the last one (or each, for a repeatable one).
std::string optionSpec(const CompletionTable& table, const CompletionCommand& command,
                       const std::string& option) {
    const CompletionValues* values = table.valuesOf(command, option);
    const std::string spec = "'*" + option;
    if (values == nullptr) {
        return spec + "'";
    }
    const std::string name = option.substr(2);
    switch (values->kind) {
    case CompletionKind::Folder:
        return spec + "=:folder:_files -/'";
    case CompletionKind::AnyFile:
        return spec + "=:file:_files'";
    case CompletionKind::UpsFile:
        return spec + "=:UPS file:_relinkor_cli_ups_files'";
    case CompletionKind::Backup:
        return spec + "=:backup:_relinkor_cli_backups'";
    case CompletionKind::Text:
        // A space alone: nothing to offer, only the description.
        return spec + "=:" + name + ": '";
    default:
        return spec + "=:" + name + ":_relinkor_cli_any_case -- " + spaced(values->words) + "'";
    }
}

/// The case branch that completes the options and arguments of `command`.
std::string commandBranch(const CompletionTable& table, const CompletionCommand& command) {
    std::string branch = "(" + command.name + ")\n    _arguments -S";
    for (const std::string& option : command.options) {
        branch += " \\\n        " + optionSpec(table, command, option);
    }
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
        const bool more = command.moreArguments && i + 1 == command.arguments.size();
        branch += " \\\n        '" + std::string(more ? "*" : "") + ":" +
                  argumentAction(command.arguments[i]) + "'";
    }
    return branch + "\n    ;;";
}

} // namespace

CompletionLists zshCompletionLists(const CompletionTable& table) {
    std::string programOptions;
    for (const std::string& option : table.programOptions) {
        programOptions += (programOptions.empty() ? "'" : " '") + option + "'";
    }
    std::vector<std::string> names;
    std::string branches;
    for (const CompletionCommand& command : table.commands) {
        names.push_back(command.name);
        branches += (branches.empty() ? "" : "\n") + commandBranch(table, command);
    }
    return {
        {"ZSH_PROGRAM_OPTIONS", programOptions},
        {"ZSH_COMMANDS", spaced(names)},
        {"ZSH_COMMAND_ARGUMENTS", branches},
    };
}

} // namespace relinkor
