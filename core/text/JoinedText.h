#pragma once
// Texts written one after another with a separator between them, as a list
// of names or folders is written into a sentence ("ZIP, Floppy").

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor {

/// `parts` in order, `separator` between each two.
std::string joinedText(const std::vector<std::string>& parts, std::string_view separator = ", ");

/// The paths as UTF-8, ", " between each two.
std::string joinedPaths(const std::vector<std::filesystem::path>& paths);

} // namespace relinkor
