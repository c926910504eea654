#include "export/WorkbookExport.h"

#include "core/files/FileAccess.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "export/WorkbookWriter.h"

#include <string>
#include <system_error>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void throwCannotWrite(const std::string& name, const std::string& reason) {
    throw ExportError("Cannot write " + name + ": " + reason + ".");
}

fs::path folderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

/// Refuses a target that is a folder or a device, or whose folder is missing,
/// before anything is written.
void requireFileTarget(const fs::path& path, const std::string& name) {
    if (path.empty()) {
        throw ExportError(kNoWorkbookNameMessage);
    }
    if (!path.has_filename()) {
        throwCannotWrite(name, "it is a folder, not a file");
    }
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::directory) {
        throwCannotWrite(name, "it is a folder, not a file");
    }
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular &&
        status.type() != fs::file_type::none) {
        throwCannotWrite(name, "it is not a regular file (a device or other special file)");
    }
    const fs::path folder = folderOf(path);
    const auto folderStatus = fs::status(folder, ec);
    if (folderStatus.type() == fs::file_type::not_found) {
        throwCannotWrite(name, "the folder " + folder.string() + " does not exist");
    }
    if (folderStatus.type() != fs::file_type::directory && !ec) {
        throwCannotWrite(name, folder.string() + " is not a folder");
    }
}

/// Whether `path` is an existing file that begins with the UPS signature.
bool holdsUpsFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return false;
    }
    try {
        return checkUpsSignature(path) == SignatureCheck::UpsFile;
    } catch (const UpsError&) {
        return false; // unreadable: the replace reports what it meets
    }
}

} // namespace

void requireNoUpsFileAt(const fs::path& path, const fs::path& upsFile) {
    const std::string name = displayName(path);
    std::error_code ec;
    if (!upsFile.empty() && fs::equivalent(path, upsFile, ec)) {
        throw ExportError(name +
                          " is the UPS file itself; give the spreadsheet another name. Nothing "
                          "was written.");
    }
    if (holdsUpsFile(path)) {
        throw ExportError(name + " is a UPS file; give the spreadsheet another name. Nothing was "
                                 "written.");
    }
}

void exportWorkbook(const ExportTable& table, const fs::path& path, const fs::path& upsFile) {
    const std::string name = displayName(path);
    requireFileTarget(path, name);
    requireNoUpsFileAt(path, upsFile);

    try {
        replaceFile(path, [&](const fs::path& temporary) {
            writeWorkbookFile(table, temporary, name); // throws ExportError naming `path`
        });
    } catch (const ReplaceError& error) {
        throwCannotWrite(name, error.what());
    }
}

void exportWorkbook(const UpsData& data, const fs::path& path, const fs::path& upsFile) {
    exportWorkbook(buildExportTable(data), path, upsFile);
}

} // namespace relinkor
