#pragma once
// FILE "-": standard input for the commands that only read a UPS file (show,
// list, check). Output and messages name it "(standard input)", as grep
// does. The edits change a file in place and so refuse it; a file whose
// name is "-" is given as ./- .

#include "core/format/UpsData.h"

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor::cli {

/// The FILE that stands for standard input.
inline constexpr const char* kStandardInputArgument = "-";

/// How output and messages name standard input.
inline constexpr const char* kStandardInputName = "(standard input)";

/// True when FILE stands for standard input.
bool isStandardInput(std::string_view file);

/// FILE as output and messages name it: the path as given, or
/// "(standard input)" for "-".
std::string shownFileName(const std::string& file);

/// The UPS file FILE names, read under its shared lock, waiting as long as
/// an edit waits for another, or from standard input for "-". Throws
/// UpsError as loadUpsFileLocked.
UpsData loadUpsFileArgument(const std::string& file);

/// Checks the FILE list of a command that reads standard input for "-",
/// before any file is read: "-" given twice is a UsageError (standard input
/// reads once). Returns false, having reported it to `err`, when "-" is
/// given and standard input is a terminal, which would wait for typed bytes.
bool standardInputUsable(const std::vector<std::string_view>& files, std::ostream& err);

/// Refuses "-" as the FILE of a command that changes the file in place.
CLI::Validator noStandardInput();

} // namespace relinkor::cli
