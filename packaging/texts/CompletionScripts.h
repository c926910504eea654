#pragma once

// The lists that the bash, zsh and fish completions of relinkor-cli are
// filled in with, as shell code written from the one table of its command
// line: placeholder name to text, as relinkor_derived_texts replaces them.

#include "CompletionTable.h"

#include <map>
#include <string>

namespace relinkor {

using CompletionLists = std::map<std::string, std::string>;

/// BASH_PROGRAM_OPTIONS, BASH_COMMAND_OPTIONS, BASH_OPTION_VALUES.
CompletionLists bashCompletionLists(const CompletionTable& table);

/// ZSH_PROGRAM_OPTIONS, ZSH_COMMANDS, ZSH_COMMAND_ARGUMENTS.
CompletionLists zshCompletionLists(const CompletionTable& table);

/// FISH_VALUED_OPTIONS, FISH_COMPLETIONS.
CompletionLists fishCompletionLists(const CompletionTable& table);

/// The words, one space between each.
std::string spaced(const std::vector<std::string>& words);

} // namespace relinkor
