#pragma once

// The command line of relinkor-cli as the shell completions know it: its
// commands, what each takes as arguments, its options and their values, read
// from packaging/completion/relinkor-cli.table, then described by what
// relinkor-cli's own definitions say of each (CommandLineHelp.h).

#include "CommandLineHelp.h"

#include <string>
#include <vector>

namespace relinkor {

/// What an argument (or an option's value) is completed as.
enum class CompletionKind {
    UpsFile,
    AnyFile,
    Folder,
    Backup, // a file, or a backup of the command's UPS file
    CommandName,
    Text,
    Words,
    WordList,     // words apart by commas, each once: "styles,midis"
    WordAndFolder // one of the words, "=" and a folder: "ZIP=/media/zip"
};

/// An option as the table names it (its long name), and as relinkor-cli
/// describes it.
struct CompletionOption {
    std::string name; // "--dry-run"
    std::vector<std::string> shortNames;
    std::string help;
    bool repeatable = false;
    std::vector<std::string> excludes; // long names

    /// The long name, then the short ones.
    std::vector<std::string> names() const;
};

struct CompletionCommand {
    std::string name; // "show"; a command of a group: "library add"
    std::string help;
    std::vector<CompletionKind> arguments; // UpsFile, AnyFile, Folder or CommandName
    bool moreArguments = false;            // the last argument, one or more times
    std::vector<CompletionOption> options;

    /// The option of that long or short name; nullptr for none.
    const CompletionOption* option(const std::string& optionName) const;
    /// The group of a command of a group ("library"); empty for others.
    std::string group() const;
    /// The command's own name within its group ("add"), or its name.
    std::string ownName() const;
};

struct CompletionValues {
    std::string command; // "*": every command that has the option
    std::string option;
    // Words, WordList, WordAndFolder, UpsFile, AnyFile, Folder, Backup or Text
    CompletionKind kind = CompletionKind::Words;
    std::vector<std::string> words; // with Words, WordList and WordAndFolder
};

struct CompletionTable {
    std::vector<CompletionOption> programOptions;
    std::vector<CompletionCommand> commands;
    std::vector<CompletionValues> values;

    /// The commands of the group `group` ("library"), in the table's order;
    /// none for a command that is no group.
    std::vector<const CompletionCommand*> commandsOf(const std::string& group) const;
    /// The commands that are no command of a group, in the table's order.
    std::vector<const CompletionCommand*> topCommands() const;

    /// The values of `option` of `command`: the command's own row, else the
    /// row for every command; nullptr when the command has no such option or
    /// the option takes no value.
    const CompletionValues* valuesOf(const CompletionCommand& command,
                                     const std::string& option) const;
};

/// The table from its lines (placeholders already filled in). Throws
/// std::runtime_error naming the line of a row it cannot take.
CompletionTable parseCompletionTable(const std::vector<std::string>& lines);

/// Gives each command and option of `table` its help text, other names,
/// repeatability and exclusions from `help`. Throws std::runtime_error naming
/// a command or option the table has and relinkor-cli lacks, or one that
/// relinkor-cli has and the table lacks.
void describeCompletionTable(CompletionTable& table, const CommandLineHelp& help);

} // namespace relinkor
