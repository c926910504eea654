#include "cli/WorkbookName.h"

#include "cli/UsageError.h"
#include "export/WorkbookExport.h"

#include <algorithm>
#include <cctype>

namespace relinkor::cli {

namespace {
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

std::filesystem::path workbookPathFor(const std::string& out) {
    std::filesystem::path path(out);
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (!path.has_filename() || (type != std::filesystem::file_type::not_found &&
                                 type != std::filesystem::file_type::regular && !ec)) {
        return path; // a folder or a device: the export says why it cannot write there
    }
    const std::string extension = path.extension().string();
    if (extension.empty()) {
        return path += kWorkbookExtension;
    }
    if (lowerCase(extension) != kWorkbookExtension) {
        throw UsageError("The export writes an .xlsx workbook, not a \"" + extension +
                         "\" file; give OUT the extension .xlsx, or none to have it added. "
                         "Nothing was written.");
    }
    return path;
}

} // namespace relinkor::cli
