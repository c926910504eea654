#include "CompletionScripts.h"

namespace relinkor {
namespace {

/// `text` inside single quotes of zsh: each ' closes them, is given escaped
/// and opens them again.
std::string quotable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out;
}

/// `text` as the description of an option in _arguments, between [ and ].
std::string bracketed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return "[" + quotable(out) + "]";
}

/// `text` as a command's name or description in _describe's NAME:TEXT.
std::string describable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == ':' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return quotable(out);
}

/// What zsh's _arguments completes an argument of this kind with, after
/// its description: "UPS file:_relinkor_cli_ups_files".
std::string argumentAction(CompletionKind kind) {
    switch (kind) {
    case CompletionKind::UpsFile:
        return "UPS file:_relinkor_cli_ups_files";
    case CompletionKind::CommandName:
        return "command:_relinkor_cli_commands";
    case CompletionKind::Folder:
        return "folder:_files -/";
    default:
        return "file:_files";
    }
}

/// What follows an option that takes a value: ":MESSAGE:ACTION".
std::string valueAction(const CompletionValues& values, const std::string& name) {
    switch (values.kind) {
    case CompletionKind::Folder:
        return ":folder:_files -/";
    case CompletionKind::AnyFile:
        return ":file:_files";
    case CompletionKind::UpsFile:
        return ":UPS file:_relinkor_cli_ups_files";
    case CompletionKind::Backup:
        return ":backup:_relinkor_cli_backups";
    case CompletionKind::Text:
        // A space alone: nothing to offer, only the description.
        return ":" + name + ": ";
    case CompletionKind::WordList:
        return ":" + name + ":_relinkor_cli_list -- " + spaced(values.words);
    case CompletionKind::WordAndFolder:
        return ":" + name + ":_relinkor_cli_assign -- " + spaced(values.words);
    default:
        return ":" + name + ":_relinkor_cli_any_case -- " + spaced(values.words);
    }
}

/// The _arguments entry of an option: not offered again once given (nor
/// beside an option it excludes) unless it is repeatable, with its help text
/// and what its value is completed with.
std::string optionSpec(const CompletionValues* values, const CompletionOption& option) {
    std::string excluded;
    if (option.repeatable) {
        excluded = "*";
    } else {
        std::vector<std::string> names = option.names();
        names.insert(names.end(), option.excludes.begin(), option.excludes.end());
        excluded = "(" + spaced(names) + ")";
    }
    std::vector<std::string> forms;
    for (const std::string& name : option.names()) {
        const bool isLong = name.rfind("--", 0) == 0;
        forms.push_back(name + (values == nullptr ? "" : isLong ? "=" : "+"));
    }
    std::string rest = bracketed(shortHelp(option.help));
    if (values != nullptr) {
        rest += quotable(valueAction(*values, option.name.substr(2)));
    }
    if (forms.size() == 1) {
        return "'" + excluded + forms.front() + rest + "'";
    }
    std::string braced;
    for (const std::string& form : forms) {
        braced += (braced.empty() ? "{" : ",") + form;
    }
    return "'" + excluded + "'" + braced + "}'" + rest + "'";
}

/// The case branch that completes the options and arguments of `command`.
std::string commandBranch(const CompletionTable& table, const CompletionCommand& command) {
    std::string branch = "(" + command.ownName() + ")\n    _arguments -S";
    for (const CompletionOption& option : command.options) {
        branch += " \\\n        " + optionSpec(table.valuesOf(command, option.name), option);
    }
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
        const bool more = command.moreArguments && i + 1 == command.arguments.size();
        branch += " \\\n        '" + std::string(more ? "*" : "") + ":" +
                  argumentAction(command.arguments[i]) + "'";
    }
    return branch + "\n    ;;";
}

/// The case branch of a command group ("library"): its commands, with what
/// each does, after the group's name; after a command, that command's
/// options and arguments, as commandBranch completes them.
std::string groupBranch(const CompletionTable& table, const CompletionCommand& group) {
    std::string names;
    std::string branches;
    for (const CompletionCommand* command : table.commandsOf(group.name)) {
        names += "\n            '" + describable(command->ownName()) + ":" +
                 describable(shortHelp(command->help)) + "'";
        branches += "\n" + commandBranch(table, *command);
    }
    std::string options;
    for (const CompletionOption& option : group.options) {
        options += " " + optionSpec(table.valuesOf(group, option.name), option);
    }
    return "(" + group.name + ")\n    if (( CURRENT == 2 )) && [[ $PREFIX == -* ]]; then\n" +
           "        _arguments -S" + options + "\n    elif (( CURRENT == 2 )); then\n" +
           "        local -a commands=(" + names + "\n        )\n        _describe -t commands " +
           "'relinkor-cli " + group.name +
           " command' commands\n    else\n        shift words\n        (( CURRENT-- ))\n"
           "        curcontext=${curcontext%:*}-$words[1]:\n        case $words[1] in" +
           branches + "\n        esac\n    fi\n    ;;";
}

} // namespace

CompletionLists zshCompletionLists(const CompletionTable& table) {
    std::string programOptions;
    for (const CompletionOption& option : table.programOptions) {
        programOptions += (programOptions.empty() ? "" : " ") + optionSpec(nullptr, option);
    }
    std::string commands;
    std::string branches;
    for (const CompletionCommand* command : table.topCommands()) {
        commands += (commands.empty() ? "'" : "\n'") + describable(command->name) + ":" +
                    describable(shortHelp(command->help)) + "'";
        const bool group = !table.commandsOf(command->name).empty();
        branches += (branches.empty() ? "" : "\n") +
                    (group ? groupBranch(table, *command) : commandBranch(table, *command));
    }
    return {
        {"ZSH_PROGRAM_OPTIONS", programOptions},
        {"ZSH_COMMANDS", commands},
        {"ZSH_COMMAND_ARGUMENTS", branches},
    };
}

} // namespace relinkor
