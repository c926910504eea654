#include "export/WorkbookName.h"

#include "core/files/FileAccess.h"
#include "export/WorkbookExport.h"

#include <algorithm>
#include <cctype>

namespace relinkor {

namespace {

bool isWorkbookExtension(const std::string& extension) {
    return std::equal(
        extension.begin(), extension.end(), kWorkbookExtension.begin(), kWorkbookExtension.end(),
        [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

std::filesystem::path workbookPathFor(const std::filesystem::path& name) {
    std::filesystem::path path(name);
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (!path.has_filename() || (type != std::filesystem::file_type::not_found &&
                                 type != std::filesystem::file_type::regular && !ec)) {
        return path;
    }
    const std::string extension = path.extension().string();
    if (extension.empty()) {
        return path += kWorkbookExtension;
    }
    if (!isWorkbookExtension(extension)) {
        throw WorkbookNameError(displayName(path), extension);
    }
    return path;
}

} // namespace relinkor
