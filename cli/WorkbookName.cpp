/*
 * Settles the name of an export's workbook from OUT before the export starts, looking at the disk
 * only to tell folders and devices from file names.
 */
#include "cli/WorkbookName.h"

#include "cli/UsageError.h"
#include "core/errors/Error.h"
#include "core/text/TextMatch.h"
#include "export/WorkbookExport.h"

namespace relinkor::cli {

std::filesystem::path workbookPathFor(const std::string& out) {
    std::filesystem::path path(out);
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    // When the status cannot be read (ec is set), a path with a file name is judged by its
    // extension alone.
    if (!path.has_filename() || (type != std::filesystem::file_type::not_found &&
                                 type != std::filesystem::file_type::regular && !ec)) {
        return path; // a folder or a device: the export says why it cannot write there
    }
    const std::string extension = path.extension().string();
    if (extension.empty()) {
        // += adds to the name itself, where /= would add a folder level: "set" becomes "set.xlsx",
        // while "set.2" is refused below for its extension ".2".
        return path += kWorkbookExtension;
    }
    if (!sameIgnoringCase(extension, kWorkbookExtension)) {
        throw UsageError("The export writes an .xlsx workbook, not a \"" + extension +
                         "\" file; give OUT the extension .xlsx, or none to have it added. " +
                         kNothingWritten);
    }
    return path;
}

} // namespace relinkor::cli
