#pragma once
// What is wrong with a command line the parser refused, said for a person: an
// unknown command or option, with the name that was most likely meant.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace relinkor::cli {

struct CommandLineMistake {
    std::string message;
    /// The command whose help the report points to; empty for the program's.
    std::string command;
};

/// Reads `args` (the words after the program's name) as `app` would, to the
/// first unknown command or option. Without one the parser's own
/// `parserMessage` is the message, about the command the line names.
CommandLineMistake findCommandLineMistake(const CLI::App& app, const std::vector<std::string>& args,
                                          const std::string& parserMessage);

/// "Unknown command "NAME"." with, when one of `app`'s commands is near it,
/// "; did you mean COMMAND?" in place of the full stop.
std::string unknownCommandText(const CLI::App& app, const std::string& name);

/// The name of `names` that `typed` most likely misspells: the one nearest
/// by letters added, dropped, changed or swapped, or the only one `typed`
/// begins; empty when none is near enough or two are as near.
std::string nearestName(const std::string& typed, const std::vector<std::string>& names);

} // namespace relinkor::cli
