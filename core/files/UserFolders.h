#pragma once
// The user's own folders for the program's data and settings, as the XDG
// base directories say: $XDG_DATA_HOME (~/.local/share when it is unset or
// not absolute) and $XDG_CONFIG_HOME (~/.config likewise); nothing when
// neither the variable nor HOME names a folder.

#include <filesystem>
#include <optional>

namespace relinkor::files {

/// The data folder ($XDG_DATA_HOME or HOME/.local/share).
std::optional<std::filesystem::path> dataHomeOf(const char* xdgDataHome, const char* home);

/// The settings folder ($XDG_CONFIG_HOME or HOME/.config).
std::optional<std::filesystem::path> configHomeOf(const char* xdgConfigHome, const char* home);

} // namespace relinkor::files
