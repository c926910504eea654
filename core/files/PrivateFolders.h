#pragma once
// Making the folders of the user's own files (the configuration's, the
// library's): each folder that is missing on the way, for the user alone.

#include <filesystem>
#include <system_error>

namespace relinkor::files {

/// Creates `folder` and the folders above it that are missing, each with
/// the permission bits 0700, through the file layer.
std::error_code createPrivateFolders(const std::filesystem::path& folder);

} // namespace relinkor::files
