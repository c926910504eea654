#pragma once
// Writing the export table as an .xlsx workbook with libxlsxwriter.

#include "export/ExportError.h"
#include "export/ExportTable.h"

#include <filesystem>
#include <string>

namespace relinkor {

/// Writes `table` as the one sheet of a new workbook at `file`, replacing
/// whatever is there: every cell a string cell from A1, no header row,
/// nothing formatted. `name` is how messages call the file. Throws
/// ExportError when libxlsxwriter reports any failure, the close included;
/// `file` may then hold a partial workbook, which the caller removes.
void writeWorkbookFile(const ExportTable& table, const std::filesystem::path& file,
                       const std::string& name);

/// The text libxlsxwriter is given for a cell. An underscore that opens a
/// "_xHHHH_" sequence (the workbook format's escape of a character) is
/// written as the escaped underscore "_x005F_", so that readers do not take
/// the name's own text for an escaped character. A NUL is written as its
/// escape "_x0000_"; libxlsxwriter escapes the other control characters
/// itself but leaves such text alone.
std::string workbookCellText(const std::string& text);

} // namespace relinkor
