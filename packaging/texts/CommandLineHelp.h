#pragma once

// What relinkor-cli's own definitions of its commands say of them: the help
// text of each command and option, an option's other names, whether it may be
// given again and which options it excludes, and the groups of fields its
// --fields takes. The completions take their descriptions from here, so that
// they say what `relinkor-cli COMMAND --help` says.

#include <string>
#include <vector>

namespace relinkor {

struct OptionHelp {
    std::string name;                    // "--dry-run"
    std::vector<std::string> shortNames; // "-n"
    std::string help;
    bool repeatable = false;
    std::vector<std::string> excludes; // the long names of the options it excludes
};

struct CommandHelp {
    std::string name; // "show", or for a command of a group the group's and its own: "library add"
    std::string help;
    std::vector<OptionHelp> options;
    std::vector<std::string> fieldGroups; // what --fields takes, in its order
};

struct CommandLineHelp {
    std::vector<OptionHelp> programOptions;
    std::vector<CommandHelp> commands;
};

/// relinkor-cli's commands and options, as its command line defines them.
CommandLineHelp relinkorCliHelp();

/// The start of a help text that says what the thing is: up to its first
/// "; " or ": " ("The new link: ID0, ..." gives "The new link").
std::string shortHelp(const std::string& help);

} // namespace relinkor
