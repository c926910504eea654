#pragma once
// The workbook written to a stream (standard output) rather than to a file
// of its own.

#include "export/ExportError.h"
#include "export/ExportTable.h"

#include <ostream>

namespace relinkor {

/// Writes the workbook of `table` (as exportWorkbook does) to `out`: it is
/// built in a private temporary folder, copied to `out` whole, and removed.
/// Throws ExportError naming "standard output" when the workbook cannot be
/// built or `out` fails; `out` may then hold part of it.
void writeWorkbookTo(const ExportTable& table, std::ostream& out);

} // namespace relinkor
