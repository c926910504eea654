#pragma once

// The command line of relinkor-cli as the shell completions know it: its
// commands, what each takes as arguments, its options and their values, read
// from packaging/completion/relinkor-cli.table.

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
    Words
};

struct CompletionCommand {
    std::string name;
    std::vector<CompletionKind> arguments; // UpsFile, AnyFile or CommandName
    bool moreArguments = false;            // the last argument, one or more times
    std::vector<std::string> options;
};

struct CompletionValues {
    std::string command; // "*": every command that has the option
    std::string option;
    // Words, UpsFile, AnyFile, Folder, Backup or Text
    CompletionKind kind = CompletionKind::Words;
    std::vector<std::string> words; // with Words
};

struct CompletionTable {
    std::vector<std::string> programOptions;
    std::vector<CompletionCommand> commands;
    std::vector<CompletionValues> values;

    /// The values of `option` of `command`: the command's own row, else the
    /// row for every command; nullptr when the command has no such option or
    /// the option takes no value.
    const CompletionValues* valuesOf(const CompletionCommand& command,
                                     const std::string& option) const;
};

/// The table from its lines (placeholders already filled in). Throws
/// std::runtime_error naming the line of a row it cannot take.
CompletionTable parseCompletionTable(const std::vector<std::string>& lines);

} // namespace relinkor
