#include "CompletionScripts.h"

#include <algorithm>

namespace relinkor {
namespace {

/// A command's name as a word of fish inside the condition's single quotes:
/// "library add" in double quotes.
std::string fishName(const std::string& name) {
    return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

std::string completeWhen(const std::string& condition) {
    return "complete -c relinkor-cli -n '" + condition + "'";
}

/// `text` in single quotes of fish, where only \ and ' are escaped.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "'";
}

/// " -d 'HELP'": the start of a help text, as fish shows it beside a word.
std::string described(const std::string& help) {
    return help.empty() ? std::string() : " -d " + quoted(shortHelp(help));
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
    case CompletionKind::WordList:
        return " -x -a '(__relinkor_cli_list " + spaced(values.words) + ")'";
    case CompletionKind::WordAndFolder:
        return " -x -a '(__relinkor_cli_assign " + spaced(values.words) + ")'";
    default:
        return " -x -a '" + spaced(values.words) + "'";
    }
}

/// The names of an option as fish's complete takes them: -l dry-run -s n.
std::string nameFlags(const CompletionOption& option) {
    std::string flags = " -l " + option.name.substr(2);
    for (const std::string& name : option.shortNames) {
        flags += " -s " + name.substr(1);
    }
    return flags;
}

/// The condition under which `option` of the command for which `when` holds
/// is offered: not again once given, nor beside an option it excludes,
/// unless it is repeatable.
std::string optionCondition(const std::string& when, const CompletionOption& option,
                            const std::vector<CompletionOption>& options) {
    if (option.repeatable) {
        return when;
    }
    std::vector<std::string> names = option.names();
    for (const CompletionOption& other : options) {
        if (std::count(option.excludes.begin(), option.excludes.end(), other.name) > 0) {
            const std::vector<std::string> otherNames = other.names();
            names.insert(names.end(), otherNames.begin(), otherNames.end());
        }
    }
    return when + "; and not __relinkor_cli_given " + spaced(names);
}

std::string optionLine(const std::string& when, const CompletionOption& option,
                       const std::vector<CompletionOption>& options,
                       const CompletionValues* values) {
    return completeWhen(optionCondition(when, option, options)) + nameFlags(option) +
           described(option.help) + (values ? valueFlags(*values) : "");
}

/// The lines that offer each command's name, with what it does.
std::string commandNameLines(const std::string& condition, const CompletionTable& table,
                             const std::string& group = std::string()) {
    std::string lines;
    for (const CompletionCommand* command : table.commandsOf(group)) {
        lines += (lines.empty() ? "" : "\n") + completeWhen(condition) + " -a " +
                 command->ownName() + described(command->help);
    }
    return lines;
}

/// What fish offers as an argument of this kind.
std::string argumentLines(CompletionKind kind, const std::string& condition,
                          const CompletionTable& table) {
    switch (kind) {
    case CompletionKind::UpsFile:
        return completeWhen(condition) + " -a '(__relinkor_cli_ups_files)'";
    case CompletionKind::CommandName:
        return commandNameLines(condition, table);
    case CompletionKind::Folder:
        return completeWhen(condition) + " -a '(__relinkor_cli_folders)'";
    default:
        return completeWhen(condition) + " -F";
    }
}

std::string commandCompletions(const CompletionTable& table, const CompletionCommand& command) {
    std::string lines = "# " + command.name;
    const std::string when = "__relinkor_cli_command_is " + fishName(command.name);
    for (const CompletionOption& option : command.options) {
        lines +=
            "\n" + optionLine(when, option, command.options, table.valuesOf(command, option.name));
    }
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
        const bool more = command.moreArguments && i + 1 == command.arguments.size();
        lines += "\n" + argumentLines(command.arguments[i],
                                      "__relinkor_cli_argument " + fishName(command.name) + " " +
                                          std::to_string(i + 1) + (more ? " more" : ""),
                                      table);
    }
    return lines;
}

} // namespace

CompletionLists fishCompletionLists(const CompletionTable& table) {
    std::vector<std::string> valued;
    for (const CompletionCommand& command : table.commands) {
        for (const CompletionOption& option : command.options) {
            if (table.valuesOf(command, option.name) == nullptr) {
                continue;
            }
            for (const std::string& name : option.names()) {
                valued.push_back("'" + command.name + " " + name + "'");
            }
        }
    }
    const std::string none = "__relinkor_cli_command_is \"\"";
    std::string lines = "# before the command";
    for (const CompletionOption& option : table.programOptions) {
        lines += "\n" + optionLine(none, option, table.programOptions, nullptr);
    }
    lines += "\n" + commandNameLines(none, table);
    std::string groups;
    for (const CompletionCommand& command : table.commands) {
        lines += "\n" + commandCompletions(table, command);
        if (!table.commandsOf(command.name).empty()) {
            lines += "\n" + commandNameLines("__relinkor_cli_command_is " + command.name, table,
                                             command.name);
            groups += (groups.empty() ? "" : " ") + command.name;
        }
    }
    std::string valuedOptions;
    for (const std::string& pair : valued) {
        valuedOptions += (valuedOptions.empty() ? "" : " \\\n") + pair;
    }
    return {
        {"FISH_VALUED_OPTIONS", valuedOptions},
        {"FISH_COMMAND_GROUPS", groups},
        {"FISH_COMPLETIONS", lines},
    };
}

} // namespace relinkor
