#pragma once
// Outputs kept byte for byte in a file of the source tree: a test compares
// what the program makes now with what it made when the file was written.
// With RELINKOR_UPDATE_GOLDEN=1 (or RELINKOR_WRITE_GOLDEN=1) the test writes
// the file afresh instead, for a deliberate change of an output.

#include <filesystem>
#include <optional>
#include <string>

namespace relinkor::testing {

/// Whether this run writes golden files instead of comparing with them.
bool updatingGoldenFiles();

/// The bytes of `path`, or nothing when there is no such file.
std::optional<std::string> readGoldenFile(const std::filesystem::path& path);

/// Writes `text` to `path` when updatingGoldenFiles() and returns nothing;
/// else returns what `path` holds (nothing when it is missing).
std::optional<std::string> goldenFor(const std::filesystem::path& path, const std::string& text);

/// `text` with every occurrence of `from` replaced by `to`.
std::string replacedAll(std::string text, const std::string& from, const std::string& to);

} // namespace relinkor::testing
