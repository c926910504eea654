/*
 * Settles the path the export writes to from the name given, by its extension and by what already
 * stands there.
 */
#include "export/WorkbookName.h"

#include "core/files/FileAccess.h"
#include "core/text/TextMatch.h"
#include "export/WorkbookExport.h"

namespace relinkor {

std::filesystem::path workbookPathFor(const std::filesystem::path& name) {
    std::filesystem::path path(name);
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (!path.has_filename() || inDeviceFolder(path) ||
        (type != std::filesystem::file_type::not_found &&
         type != std::filesystem::file_type::regular && !ec)) {
        return path;
    }
    const std::string extension = path.extension().string();
    // Only the last dot counts: "report" becomes "report.xlsx", while "report.v2" has the
    // extension ".v2" and is refused.
    if (extension.empty()) {
        return path += kWorkbookExtension;
    }
    if (!sameNameIgnoringCase(extension, kWorkbookExtension)) {
        throw WorkbookNameError(displayName(path), extension);
    }
    return path;
}

} // namespace relinkor
