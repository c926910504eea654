#include "export/WorkbookExport.h"

namespace relinkor {

void exportWorkbook(const PerformanceTable&, const std::filesystem::path& path) {
    throw ExportError("Cannot write " + path.filename().string() + ": not built yet.");
}

} // namespace relinkor
