#pragma once
// The spreadsheet export. (Placeholder: the writer is being built.)

#include <filesystem>
#include <stdexcept>

#include "core/PerformanceTable.h"

namespace relinkor {

class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes the 192 x 7 table of `table` to an .xlsx workbook at `path`.
/// Throws ExportError with a message naming the file and the reason.
void exportWorkbook(const PerformanceTable& table, const std::filesystem::path& path);

} // namespace relinkor
