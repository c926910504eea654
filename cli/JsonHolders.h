#pragma once
// The memories and the Disk Link Styles of `list --json`: every field of each
// record or entry under its key, one object a line, written straight into
// the file object's text.

#include <cstdint>
#include <string>
#include <vector>

namespace relinkor::cli {

/// Appends the 192 memories, each with every field of its record, in file
/// order, as one JSON array.
void appendJsonMemories(std::string& out, const std::vector<std::uint8_t>& fileBytes);

/// Appends the 111 Disk Link Styles, each with its number, link and name,
/// as one JSON array.
void appendJsonDiskLinkStyles(std::string& out, const std::vector<std::uint8_t>& fileBytes);

} // namespace relinkor::cli
