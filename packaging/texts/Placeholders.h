#pragma once

// Templates with placeholders (@NAME@, capitals and "_"), each replaced by the
// text of that name; a replacement of several lines is indented as its
// placeholder is.

#include <map>
#include <string>
#include <vector>

namespace relinkor {

/// Placeholder name to its text.
using TextLists = std::map<std::string, std::string>;

/// The lines of the file `from` with their placeholders replaced. Throws
/// std::runtime_error naming the file and the line of a placeholder `known`
/// lacks.
std::vector<std::string> expandedLines(const std::string& from, const TextLists& known);

/// Writes the lines of `from`, their placeholders replaced, to `to`: 0, or 1
/// with the failure said on standard error.
int writeExpanded(const std::string& from, const std::string& to, const TextLists& known);

} // namespace relinkor
