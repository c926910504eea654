#pragma once
// The file name `export` writes: the export writes an .xlsx workbook, so a
// name without an extension gets ".xlsx" and one with another extension is
// refused before anything is read or written.

#include <filesystem>
#include <string>

namespace relinkor::cli {

/// `out` as given when it ends in ".xlsx" (any letter case) or names a
/// folder or a special file, `out` with ".xlsx" added when its file name has
/// no extension. Throws UsageError for any other extension.
std::filesystem::path workbookPathFor(const std::string& out);

} // namespace relinkor::cli
